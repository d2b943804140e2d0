#!/usr/bin/env bash
# scripts/setup-deps.sh installs the package that holds the command pictures'
# icon set on the distribution at hand: adwaita-icon-theme-legacy where the
# distribution has it (Debian 13), adwaita-icon-theme where it does not
# (Debian 12), also when apt has not read the package lists yet; and it does
# nothing when everything is installed. apt and dpkg are stand-ins here that
# play a machine's state and write down what the script asks of them.
#
#   setup_deps_icon_package.sh <scripts/setup-deps.sh>
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin"
# dpkg-query -W -f=<format> <package>: every package is installed but those
# in $work/absent; adwaita-icon-theme at the version in $work/version.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
pkg=${*: -1}
grep -qx -- "$pkg" "$STATE/absent" && exit 1
case "$*" in
  *'${Version}'*) cat "$STATE/version" ;;
  *) printf 'install ok installed' ;;
esac
EOF
# apt-cache show <package>: known when apt's lists ($work/lists) name it.
cat >"$work/bin/apt-cache" <<'EOF'
#!/usr/bin/env bash
[ "$1" = show ] && grep -qx -- "$2" "$STATE/lists"
EOF
# apt-get update reads the distribution's packages into the lists.
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
args=()
for a in "$@"; do case $a in -*) ;; *) args+=("$a") ;; esac; done
echo "${args[*]}" >>"$STATE/asked"
[ "${args[0]}" = update ] && cp "$STATE/distribution" "$STATE/lists"
exit 0
EOF
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

debian12="adwaita-icon-theme cmake"
debian13="adwaita-icon-theme adwaita-icon-theme-legacy cmake"

# name | packages not installed | adwaita-icon-theme's version | apt's lists | the distribution | what apt-get is asked, calls split by "/"
cases=(
  "Debian 12, all installed|adwaita-icon-theme-legacy|43-1||$debian12|"
  "Debian 12, set missing|adwaita-icon-theme-legacy adwaita-icon-theme|||$debian12|update/install adwaita-icon-theme"
  "Debian 13, all installed||48.1-1|||"
  "Debian 13, lists read|adwaita-icon-theme-legacy|48.1-1|$debian13|$debian13|update/install adwaita-icon-theme-legacy"
  "Debian 13, lists not read|adwaita-icon-theme-legacy|48.1-1||$debian13|update/install adwaita-icon-theme-legacy"
  "Debian 13, nothing installed|adwaita-icon-theme-legacy adwaita-icon-theme cmake|||$debian13|update/install cmake adwaita-icon-theme-legacy"
)

failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r name absent version lists distribution expected <<<"$c"
  export STATE="$work/state"
  rm -rf "$STATE" && mkdir -p "$STATE"
  tr ' ' '\n' <<<"$absent" >"$STATE/absent"
  echo "$version" >"$STATE/version"
  tr ' ' '\n' <<<"$lists" >"$STATE/lists"
  tr ' ' '\n' <<<"$distribution" >"$STATE/distribution"
  : >"$STATE/asked"
  if ! PATH="$work/bin:$PATH" bash "$script" >"$STATE/output" 2>&1; then
    echo "FAIL $name: the script failed"; cat "$STATE/output"; failed=1; continue
  fi
  asked=$(paste -sd/ "$STATE/asked")
  if [ "$asked" = "$expected" ]; then
    echo "PASS $name"
  else
    echo "FAIL $name: apt-get asked \"$asked\", expected \"$expected\""; failed=1
  fi
done
exit $failed
