// The documentation check: every page address and every build or run setting that a page of the
// documentation names in backticks must exist, as "file:line: mention: why" for each that does not.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";

import { codeMentions } from "./markdownMentions";
import { matchesRoutePattern, pageAddressOf } from "./pageAddress";
import { SETTING_NAME } from "./settingReaders";

export const NOT_A_ROUTE = "no route of the page has this address";
export const NOT_READ = "nothing in the build or the run reads this setting";

function markdownIn(root: string, folder: string): string[] {
  const whole = join(root, folder);
  if (!statSync(whole, { throwIfNoEntry: false })?.isDirectory()) return [];
  return readdirSync(whole, { withFileTypes: true })
    .filter((entry) => entry.isFile() && entry.name.endsWith(".md"))
    .map((entry) => join(folder, entry.name));
}

/** The documentation's pages, relative to root: the README, docs/, docs/guide/ and each top folder's README. */
export function documentationPages(root: string): string[] {
  const folderReadmes = readdirSync(root, { withFileTypes: true })
    .filter((entry) => entry.isDirectory() && !entry.name.startsWith(".") && entry.name !== "node_modules")
    .map((entry) => join(entry.name, "README.md"))
    .filter((path) => statSync(join(root, path), { throwIfNoEntry: false })?.isFile());
  return ["README.md", ...markdownIn(root, "docs"), ...markdownIn(root, "docs/guide"), ...folderReadmes].filter((path) =>
    statSync(join(root, path), { throwIfNoEntry: false })?.isFile(),
  );
}

/** The bad mentions of one page, named by its path. */
export function pageProblems(
  path: string,
  markdown: string,
  routePatterns: readonly string[],
  settingsRead: ReadonlySet<string>,
): string[] {
  const problems: string[] = [];
  for (const mention of codeMentions(markdown)) {
    const address = mention.inline ? pageAddressOf(mention.text) : null;
    if (address !== null && !routePatterns.some((pattern) => matchesRoutePattern(address, pattern))) {
      problems.push(`${path}:${mention.line}: ${mention.text.trim()}: ${NOT_A_ROUTE}`);
    }
    for (const match of mention.source.matchAll(SETTING_NAME)) {
      const line = mention.line + (mention.source.slice(0, match.index).match(/\n/g)?.length ?? 0);
      if (!settingsRead.has(match[1]!)) problems.push(`${path}:${line}: ${match[1]}: ${NOT_READ}`);
    }
  }
  return problems;
}

/** The bad mentions of every documentation page of the repository at root. */
export function documentationProblems(root: string, routePatterns: readonly string[], settingsRead: ReadonlySet<string>): string[] {
  return documentationPages(root).flatMap((path) =>
    pageProblems(path, readFileSync(join(root, path), "utf8"), routePatterns, settingsRead),
  );
}
