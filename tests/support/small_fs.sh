#!/usr/bin/env bash
# small_fs.sh SIZE COMMAND [ARGS...]
#
# Runs COMMAND in a private mount namespace with a tmpfs of SIZE (as mount takes it, "40m")
# mounted on a fresh folder, named to COMMAND in KRV_SMALL_FS; nothing is mounted outside the
# namespace and the folder goes when COMMAND ends. For tests of a full disk.
#
# Needs root (mount namespaces). When the file system cannot be made it exits 77, which CTest
# reports as skipped; under CI=true it exits 1 instead, so a CI run can never skip these tests.
set -u

# Listing test names (gtest discovery) needs no file system.
for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then exec "${@:2}"; fi
done

cannot() {
  echo "small_fs: cannot make the small file system: $1" >&2
  if [ "${CI:-}" = "true" ]; then
    echo "small_fs: FAILED (CI=true: the full-disk tests must run)" >&2
    exit 1
  fi
  echo "small_fs: SKIPPED (the full-disk tests need root and mount namespaces)" >&2
  exit 77
}

size=$1
shift
if [ "${KRV_SMALL_FS_STAGE:-}" != "inside" ]; then
  command -v unshare >/dev/null 2>&1 || cannot "unshare not found"
  probe=$(unshare --mount --propagation private true 2>&1) || cannot "unshare --mount: $probe"
  KRV_SMALL_FS_STAGE=inside exec unshare --mount --propagation private -- "$0" "$size" "$@"
fi

folder=$(mktemp -d "${TMPDIR:-/tmp}/krv-smallfs-XXXXXX") || cannot "mktemp failed"
trap 'umount "$folder" 2>/dev/null; rmdir "$folder" 2>/dev/null' EXIT
mount -t tmpfs -o "size=$size,mode=0700" krvsmallfs "$folder" 2>/dev/null || cannot "mount tmpfs failed"
KRV_SMALL_FS=$folder "$@"
