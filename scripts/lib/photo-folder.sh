# Sourced by scripts/run and its test (cmake/tests/RVRunFolderCheckTest.sh).
#
# rv_check_photo_folder FOLDER fails, saying why on stderr, when the viewer would show
# FOLDER as an empty window: it does not exist, or holds no photo or video of its own (the
# start folder is shown without its subfolders).

# The file suffixes of the media the viewer reads (the table in enums/RVMediaFormatEnum.h).
RV_MEDIA_SUFFIXES=" bmp gif hdp ico j2k jp2 jpc jpg jpeg jps mng mpo pcd pgm png svg svgz tga tiff tif wdp wmf xbm
    xpm webp avi 3gp mpg wmv mp4 mov mod m4v mts vro vob "

rv_check_photo_folder() {
    local folder=$1 file name suffix
    if [[ ! -d "$folder" ]]; then
        echo "There is no folder '$folder'." >&2
        return 1
    fi
    for file in "$folder"/*; do
        name=${file##*/}
        [[ -f "$file" && "$name" == *.* ]] || continue
        suffix=${name##*.}
        if [[ "$RV_MEDIA_SUFFIXES" == *[[:space:]]"${suffix,,}"[[:space:]]* ]]; then
            return 0
        fi
    done
    echo "The folder '$folder' holds no photo (its subfolders are not shown)." >&2
    return 1
}
