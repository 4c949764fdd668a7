#!/usr/bin/python3
"""Checks that includes run one way, as ARCHITECTURE.md says.

- A library (a folder of src/) includes only itself and the libraries src/CMakeLists.txt links
  it to, directly or through another.
- Inside a library the folders include each other without a cycle, and no two files include
  each other. Two libraries are left out of the folder rule, each with a top and a bottom in one
  folder: framework (its guard shows errors through the dialog service, whose Qt widgets run
  their handlers through the guard) and erp (its root holds both the engine set-up that
  registers the routines and the session and SQL helpers the routines use).
Prints every breach and exits 1 when there is one.
"""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
src = os.path.join(root, "src")
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def library_dependencies():
    text = open(os.path.join(src, "CMakeLists.txt"), encoding="utf-8").read()
    direct = {}
    for name, folder, rest in re.findall(r"velqa_library\(\s*velqa_(\w+)\s+(\w+)([^)]*)\)", text):
        direct[folder] = set(re.findall(r"\bvelqa_(\w+)", rest))

    def closure(folder, seen):
        for dep in direct.get(folder, ()):
            if dep not in seen:
                seen.add(dep)
                closure(dep, seen)
        return seen

    return {folder: closure(folder, {folder}) for folder in direct}


def source_files():
    for dirpath, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(dirpath, name)
                yield os.path.relpath(path, src), open(path, encoding="utf-8").read()


def find_cycle(graph):
    state = {}
    for start in graph:
        stack = [(start, iter(sorted(graph[start])))]
        path = [start]
        state[start] = "open"
        while stack:
            node, children = stack[-1]
            child = next(children, None)
            if child is None:
                state[node] = "done"
                stack.pop()
                path.pop()
            elif state.get(child) == "open":
                return path[path.index(child):] + [child]
            elif child not in state and child in graph:
                state[child] = "open"
                stack.append((child, iter(sorted(graph[child]))))
                path.append(child)
    return None


def main():
    allowed = library_dependencies()
    files = dict(source_files())
    breaches = []
    folders = {}
    for path, text in files.items():
        library = path.split(os.sep)[0]
        for target in include.findall(text):
            if target not in files:
                continue
            target_library = target.split("/")[0]
            if library in allowed and target_library not in allowed[library]:
                breaches.append(f"{path} includes {target}: {library} does not build on {target_library}")
            if path != target and path in include.findall(files[target]):
                if path < target:
                    breaches.append(f"{path} and {target} include each other")
            here, there = os.path.dirname(path), os.path.dirname(target)
            if here != there and library not in ("framework", "erp"):
                folders.setdefault(here, set()).add(there)
    cycle = find_cycle(folders)
    if cycle:
        breaches.append("folders include each other in a cycle: " + " -> ".join(cycle))
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
