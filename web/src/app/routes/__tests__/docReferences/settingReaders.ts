// The build and run settings that something reads: every place that reads one, and the forms a
// read takes there. A setting the documentation names must be read in one of these places.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";

const NAME = String.raw`((?:VITE|REELMARK|NEXT_PUBLIC)_[A-Z0-9_]+)(?![A-Za-z0-9_])`;

/** The setting names a text mentions: VITE_..., REELMARK_... and NEXT_PUBLIC_... as whole words. */
export const SETTING_NAME = new RegExp(String.raw`(?<![A-Za-z0-9_])${NAME}`, "g");

function forms(...patterns: string[]): readonly RegExp[] {
  return patterns.map((pattern) => new RegExp(pattern.replace("NAME", NAME), "g"));
}

// The page and its Vite configuration: import.meta.env.X and env.X (a loadEnv result, process.env)
// and a name in quotes (the build's own lists of settings, such as the design lab's switch).
const PAGE_READS = forms(String.raw`\benv\.NAME`, String.raw`["'\x60]NAME["'\x60]`);
// Shell scripts: $X and ${X...}.
const SHELL_READS = forms(String.raw`\$\{?NAME`);
// Node: process.env.X, or a property of the environment object handed in.
const NODE_READS = forms(String.raw`\benv\.NAME`, String.raw`\benv\[["']NAME["']\]`);
const CMAKE_READS = forms(String.raw`\$ENV\{NAME\}`);
// The backend and the shell read the environment through getenv, their helpers over it and the
// command-line parser's envname, each given the name as a string literal.
const CPP_READS = forms(String.raw`"NAME"`);

interface ReadingPlace {
  /** A file, or a folder searched with its subfolders, relative to the repository. */
  path: string;
  /** Within a folder, the files that read settings. */
  files?: RegExp;
  reads: readonly RegExp[];
}

const TYPESCRIPT = /\.(ts|tsx|mjs)$/;
const CMAKE_FILES = /^(CMakeLists\.txt|.*\.cmake)$/;

export const SETTING_READING_PLACES: readonly ReadingPlace[] = [
  { path: "web/src", files: TYPESCRIPT, reads: PAGE_READS },
  { path: "web/build", files: TYPESCRIPT, reads: PAGE_READS },
  { path: "web/vite.config.ts", reads: PAGE_READS },
  { path: "scripts", files: /\.sh$/, reads: SHELL_READS },
  { path: "scripts", files: /\.mjs$/, reads: NODE_READS },
  { path: "sync/src", files: /\.mjs$/, reads: NODE_READS },
  { path: "CMakeLists.txt", reads: CMAKE_READS },
  { path: "cmake", files: CMAKE_FILES, reads: CMAKE_READS },
  { path: "backend", files: CMAKE_FILES, reads: CMAKE_READS },
  { path: "shell", files: CMAKE_FILES, reads: CMAKE_READS },
  { path: "sync/CMakeLists.txt", reads: CMAKE_READS },
  { path: "web/CMakeLists.txt", reads: CMAKE_READS },
  { path: "backend/src", files: /\.(cpp|hpp)$/, reads: CPP_READS },
  { path: "shell/src", files: /\.(cpp|hpp)$/, reads: CPP_READS },
];

// What a test sets or reads is not the build's or the run's: folders of tests and their support.
const SKIPPED_FOLDERS = new Set(["node_modules", "tests", "__tests__", "test"]);
const TEST_FILE = /\.test\.[a-z]+$/;

function filesOf(root: string, place: ReadingPlace): string[] {
  const whole = join(root, place.path);
  const found = statSync(whole, { throwIfNoEntry: false });
  if (!found) return [];
  if (found.isFile()) return [whole];
  const files: string[] = [];
  const walk = (folder: string) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory() && !SKIPPED_FOLDERS.has(entry.name)) walk(path);
      else if (entry.isFile() && place.files?.test(entry.name) && !TEST_FILE.test(entry.name)) files.push(path);
    }
  };
  walk(whole);
  return files;
}

/** The settings one text reads, by the forms of its place. */
export function settingsReadIn(text: string, reads: readonly RegExp[]): Set<string> {
  const names = new Set<string>();
  for (const read of reads) for (const match of text.matchAll(read)) names.add(match[1]!);
  return names;
}

/** Every setting the build or the run of the repository at root reads. */
export function settingsRead(root: string): Set<string> {
  const names = new Set<string>();
  for (const place of SETTING_READING_PLACES) {
    for (const file of filesOf(root, place)) for (const name of settingsReadIn(readFileSync(file, "utf8"), place.reads)) names.add(name);
  }
  return names;
}
