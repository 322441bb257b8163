# Sourced by the scripts that make fresh Debian roots with mmdebstrap: the options that make a
# root fetch its packages the way this machine's apt does. Where apt here takes a mirror whose
# Release file has expired (a dated copy of the archive, whose testing suite is no longer
# refreshed), the root's apt takes it too; elsewhere nothing changes.
fresh_root_options=()
eval "$(apt-config shell valid_until Acquire::Check-Valid-Until)"
if [ "${valid_until:-}" = false ]; then
    fresh_root_options+=(--aptopt='Acquire::Check-Valid-Until "false"')
fi
