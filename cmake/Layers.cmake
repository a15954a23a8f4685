# The layers point one way (docs/ARCHITECTURE.md): configuring fails when a library reaches, directly or
# through the libraries it links, one that its layer must not use.

# Every target that `target` links, itself included, following each library's link interface.
function(quillora_linked_targets target out)
    set(seen)
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            set(current ${aliased})
        endif()
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        if(NOT links)
            continue()
        endif()
        foreach(link IN LISTS links)
            # A static library's private links are listed as $<LINK_ONLY:...>; they reach the program too.
            string(REGEX REPLACE "^\\$<LINK_ONLY:([^$<>]*)>$" "\\1" link "${link}")
            if(NOT link MATCHES "^(\\$<|::@)")
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails when `target` reaches a target whose name matches `pattern`; `why` says what the layer is for.
function(quillora_layer_excludes target pattern why)
    quillora_linked_targets(${target} linked)
    foreach(reached IN LISTS linked)
        if(reached MATCHES "${pattern}")
            message(FATAL_ERROR "${target} links ${reached}: ${why}")
        endif()
    endforeach()
endfunction()

set(ui_libraries "^(quillora_ui_|quillora_app$)")
foreach(files_library quillora_platform_files quillora_richtext_codec quillora_store quillora_pictures quillora_phrases)
    quillora_layer_excludes(${files_library} "^Qt6::Widgets$"
        "the diary's files, the codec, the pictures and the texts are used and tested without widgets")
endforeach()
foreach(below_windows quillora_store quillora_media quillora_richtext quillora_pictures quillora_phrases quillora_context)
    quillora_layer_excludes(${below_windows} "${ui_libraries}"
        "what the context holds lives below the windows, which all use it")
endforeach()
quillora_layer_excludes(quillora_ui_window "^(quillora_context|quillora_ui_(main|help|panels|anonymous|editors|diary)|quillora_app)$"
    "what every window shares knows no window group and no context")
