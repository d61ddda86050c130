// The predicates a Prolog module cannot define for a nonterminal without
// changing what the system does: the built-in predicates of SWI-Prolog 9
// (module system) of arity 2 and more, which a nonterminal of k arguments
// would be at arity k + 2, and the hooks that a module runs on its own
// clauses while it loads (term_expansion, goal_expansion). Names beginning
// with "$" are the system's own and are renamed without being listed here.
#include "analise/prolog_reservados.h"

#include <algorithm>
#include <array>

namespace velcora {

namespace {

// "name/arity", sorted by byte.
constexpr std::array<std::string_view, 415> kPredicadosDoSistema = {{
    "*->/2", ",/2", "->/2", "./3", ":</2", ";/2", "</2", "=../2", "=/2", "=:=/2", "=</2", "==/2", "=@=/2",
    "=\\=/2", ">/2", ">:</2", ">=/2", "?=/2", "@/2", "@</2", "@=</2", "@>/2", "@>=/2", "[|]/2", "\\=/2",
    "\\==/2", "\\=@=/2", "abolish/2", "absolute_file_name/2", "absolute_file_name/3", "access_file/2",
    "add_import_module/3", "apply/2", "arg/3", "assert/2", "asserta/2", "assertz/2", "atom_chars/2",
    "atom_codes/2", "atom_concat/3", "atom_length/2", "atom_number/2", "atom_prefix/2", "atom_string/2",
    "atom_to_term/3", "atomic_concat/3", "atomic_list_concat/2", "atomic_list_concat/3",
    "atomics_to_string/2", "atomics_to_string/3", "attach_packs/2", "autoload/2", "b_getval/2",
    "b_set_dict/3", "b_setval/2", "bagof/3", "between/3", "blob/2", "bounded_number/3", "byte_count/2",
    "call/2", "call/3", "call/4", "call/5", "call/6", "call/7", "call/8", "call_cleanup/2", "call_cleanup/3",
    "call_dcg/3", "call_residue_vars/2", "call_shared_object_function/2", "call_with_depth_limit/3",
    "call_with_inference_limit/3", "catch/3", "catch_with_backtrace/3", "char_code/2", "char_conversion/2",
    "char_type/2", "character_count/2", "clause/2", "clause/3", "clause_property/2", "close/2", "code_type/2",
    "collation_key/2", "compare/3", "compound_name_arguments/3", "compound_name_arity/3",
    "copy_predicate_clauses/2", "copy_stream_data/2", "copy_stream_data/3", "copy_term/2", "copy_term/3",
    "copy_term/4", "copy_term_nat/2", "copy_term_nat/4", "create_prolog_flag/3", "current_blob/2",
    "current_char_conversion/2", "current_format_predicate/2", "current_functor/2", "current_op/3",
    "current_predicate/2", "current_prolog_flag/2", "current_resource/2", "current_signal/3",
    "current_table/2", "date_time_stamp/2", "dcg_translate_rule/2", "dcg_translate_rule/4",
    "default_module/2", "del_attr/2", "del_dict/4", "delete_import_module/2", "dict_create/3", "dict_pairs/3",
    "directory_files/2", "divmod/4", "downcase_atom/2", "duplicate_term/2", "dwim_match/2", "dwim_match/3",
    "dwim_predicate/2", "dynamic/2", "engine_create/3", "engine_create/4", "engine_next/2",
    "engine_next_reified/2", "engine_post/2", "engine_post/3", "exists_source/2", "expand_file_name/2",
    "expand_file_search_path/2", "expand_goal/2", "expand_goal/4", "expand_term/2", "expand_term/4",
    "fast_read/2", "fast_term_serialized/2", "fast_write/2", "file_base_name/2", "file_directory_name/2",
    "file_name_extension/3", "findall/3", "findall/4", "findnsols/4", "findnsols/5", "flag/3",
    "float_class/2", "float_parts/4", "forall/2", "format/2", "format/3", "format_predicate/2",
    "format_time/3", "format_time/4", "freeze/2", "frozen/2", "functor/3", "functor/4", "get/2", "get0/2",
    "get_attr/3", "get_attrs/2", "get_byte/2", "get_char/2", "get_code/2", "get_dict/3", "get_dict/5",
    "get_flag/2", "get_string_code/3", "getenv/2", "goal_expansion/2", "goal_expansion/4", "import_module/2",
    "initialization/2", "instance/2", "is/2", "is_dict/2", "keysort/2", "length/2", "license/2",
    "line_count/2", "line_position/2", "load_files/2", "locale_create/3", "locale_property/2",
    "make_library_index/2", "memberchk/2", "message_queue_create/2", "message_queue_property/2",
    "message_queue_set/2", "message_to_string/2", "module_property/2", "msort/2", "mutex_create/2",
    "mutex_property/2", "name/2", "nb_current/2", "nb_getval/2", "nb_link_dict/3", "nb_linkarg/3",
    "nb_linkval/2", "nb_set_dict/3", "nb_setarg/3", "nb_setval/2", "nonground/2", "normalize_space/2",
    "nth_clause/3", "nth_integer_root_and_remainder/4", "number_chars/2", "number_codes/2", "number_string/2",
    "numbervars/3", "numbervars/4", "on_signal/3", "op/3", "open/3", "open/4", "open_resource/2",
    "open_resource/3", "open_shared_object/2", "open_shared_object/3", "open_string/2", "open_xterm/5",
    "peek_byte/2", "peek_char/2", "peek_code/2", "peek_string/3", "phrase/2", "phrase/3", "plus/3",
    "predicate_option_mode/2", "predicate_option_type/2", "predicate_property/2", "print/2",
    "print_message/2", "print_message_lines/3", "profiler/2", "prolog_alert_signal/2",
    "prolog_choice_attribute/3", "prolog_frame_attribute/3", "prolog_listen/2", "prolog_listen/3",
    "prolog_load_context/2", "prolog_skip_level/2", "prolog_stack_property/2", "prolog_to_os_filename/2",
    "prolog_unlisten/2", "prompt/2", "put/2", "put_attr/3", "put_attrs/2", "put_byte/2", "put_char/2",
    "put_code/2", "put_dict/3", "put_dict/4", "qcompile/2", "rational/3", "read/2", "read_clause/3",
    "read_link/3", "read_pending_chars/3", "read_pending_codes/3", "read_string/3", "read_string/5",
    "read_term/2", "read_term/3", "read_term_from_atom/3", "read_term_with_history/2", "recorda/2",
    "recorda/3", "recorded/2", "recorded/3", "recordz/2", "recordz/3", "reexport/2", "register_iri_scheme/3",
    "rename_file/2", "reset/3", "rule/2", "rule/3", "same_file/2", "same_term/2", "seek/4", "select_dict/3",
    "set_flag/2", "set_prolog_IO/3", "set_prolog_flag/2", "set_prolog_stack/2", "set_stream/2",
    "set_stream_position/2", "set_system_IO/3", "setarg/3", "setenv/2", "setlocale/3", "setof/3",
    "setup_call_catcher_cleanup/4", "setup_call_cleanup/3", "shell/2", "sig_remove/2", "size_abstract_term/3",
    "size_file/2", "skip/2", "sort/2", "sort/4", "source_file/2", "source_file_property/2",
    "source_location/2", "split_string/4", "stamp_date_time/3", "start_abstract_tabling/3",
    "start_moded_tabling/5", "start_subsumptive_tabling/3", "start_tabling/3", "statistics/2",
    "stream_pair/3", "stream_position_data/3", "stream_property/2", "string_bytes/3", "string_chars/2",
    "string_code/3", "string_codes/2", "string_concat/3", "string_length/2", "string_lower/2",
    "string_upper/2", "strip_module/3", "sub_atom/5", "sub_atom_icasechk/3", "sub_string/5",
    "subsumes_term/2", "succ/2", "tab/2", "term_attvars/2", "term_expansion/2", "term_expansion/4",
    "term_hash/2", "term_hash/4", "term_singletons/2", "term_string/2", "term_string/3", "term_to_atom/2",
    "term_variables/2", "term_variables/3", "text_to_string/2", "thread_affinity/3", "thread_create/2",
    "thread_create/3", "thread_get_message/2", "thread_get_message/3", "thread_idle/2", "thread_join/2",
    "thread_peek_message/2", "thread_property/2", "thread_send_message/2", "thread_send_message/3",
    "thread_setconcurrency/2", "thread_signal/2", "thread_statistics/3", "thread_update/2", "thread_wait/2",
    "time_file/2", "tmp_file/2", "tmp_file_stream/3", "transaction/2", "transaction/3", "trie_delete/3",
    "trie_gen/2", "trie_gen/3", "trie_gen_compiled/2", "trie_gen_compiled/3", "trie_insert/2",
    "trie_insert/3", "trie_insert/4", "trie_lookup/3", "trie_property/2", "trie_term/2", "trie_update/3",
    "tty_get_capability/3", "tty_goto/2", "tty_put/2", "tty_size/2", "unifiable/3",
    "unify_with_occurs_check/2", "unwrap_predicate/2", "upcase_atom/2", "use_foreign_library/2",
    "use_module/2", "var_number/2", "var_property/2", "variant_hash/2", "variant_sha1/2", "wait_for_input/3",
    "wildcard_match/2", "wildcard_match/3", "with_mutex/2", "with_output_to/2", "working_directory/2",
    "write/2", "write_canonical/2", "write_length/3", "write_term/2", "write_term/3", "writeln/2", "writeq/2",
    "zip_clone/2", "zip_close_/2", "zip_file_info_/3", "zip_open_stream/3", "zipper_goto/2",
    "zipper_open_current/3", "zipper_open_new_file_in_zip/4",
}};

}  // namespace

// Matches name and arity together, so the same category can be the system's at one use and free at
// another. nomes_escritos in prolog.cpp passes the nonterminal's argument count plus 2, for the
// two list arguments that a DCG clause adds: length with no arguments is asked as length/2, which
// is listed, while length with one argument is length/3, which is not. It also asks about each
// candidate name it makes by adding "_"; length_ at arity 2 is not listed, so that name can be
// taken.
bool predicado_do_sistema(const std::string& nome, size_t aridade) {
  // Answers before the table is consulted and whatever the arity, since the table holds no entry
  // that begins with "$"; without this test such a name would come back as free. An empty name
  // goes on to the search as "/" and its arity, which matches no entry. Control names that count
  // at every arity are not settled here: "!" at arity 2 gives false, and it is kReservados in
  // prolog.cpp, tested before this call, that catches it.
  if (!nome.empty() && nome[0] == '$') return true;
  // The key must have exactly the spelling of the table's entries: the name, one "/", and the
  // arity in plain decimal. A category sort with two arguments arrives with arity 4 and gives
  // "sort/4", which is listed; with one argument it gives "sort/3", which is not. The string is
  // kept in a local because the search below looks at it through a view, which has to stay valid
  // until the search returns.
  const std::string chave = nome + "/" + std::to_string(aridade);
  // Binary search is right only while the table is in the byte order that string_view compares by,
  // taken over the whole "name/arity" text and not over the name alone. So "=../2" stands before
  // "=/2", as "." is a lower byte than "/", and "set_prolog_IO/3" before "set_prolog_flag/2", as
  // capitals precede small letters. An entry put out of place can make lookups miss without any
  // error, and the export would then define a predicate of the system. The array's declared size
  // must follow the list too: a size too large leaves empty views at the end, which breaks the
  // order.
  return std::binary_search(kPredicadosDoSistema.begin(), kPredicadosDoSistema.end(), std::string_view(chave));
}

// A view of the table itself, not a copy; the array has static storage, so the span stays valid
// for the whole run. It is narrower than what predicado_do_sistema accepts, because names that
// begin with "$" are recognised by rule and do not appear in it. Since the search relies on the
// order and reports nothing when it is broken, walking this span and comparing neighbours is how a
// caller can check an edited table.
std::span<const std::string_view> predicados_do_sistema() { return kPredicadosDoSistema; }

}  // namespace velcora
