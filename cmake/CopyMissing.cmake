# Copies every file under SOURCE to the same place under DEST unless it is there already, and makes
# DEST what an installed program folder is: its owner's alone, the folders 0700 and the files the
# program writes (which hold other people's addresses and the owner's numbers) 0600, also the ones
# an earlier build made.
set(data_files datebase/База.Datebase Save susfile code Manader.my bkground/bkground.file)
set(private_dir OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(private_file OWNER_READ OWNER_WRITE)

file(MAKE_DIRECTORY ${DEST})
file(CHMOD ${DEST} PERMISSIONS ${private_dir})
file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(f IN LISTS files)
    if(IS_DIRECTORY ${SOURCE}/${f})
        file(MAKE_DIRECTORY ${DEST}/${f})
        file(CHMOD ${DEST}/${f} PERMISSIONS ${private_dir})
    elseif(NOT EXISTS ${DEST}/${f})
        get_filename_component(dir ${DEST}/${f} DIRECTORY)
        file(COPY ${SOURCE}/${f} DESTINATION ${dir})
    endif()
endforeach()
foreach(f IN LISTS data_files)
    if(EXISTS ${DEST}/${f})
        file(CHMOD ${DEST}/${f} PERMISSIONS ${private_file})
    endif()
endforeach()
