// The people a canvas offers for to-do assignees and comment mentions: the workspace's and the
// project's members, named readably, ranked by how well they match what was typed and with the
// people on the canvas first.
import type { AssigneeOption } from "./todoList";

export interface MentionCandidate {
  userId: string;
  name: string;
  handle: string | null;
  avatarUrl: string | null;
  isYou: boolean;
  isPresent: boolean;
}

export interface SourceMember {
  userId: string;
  displayName: string | null;
  username: string | null;
  avatarUrl: string | null;
  source: "workspace" | "project";
}

const blank = (value: string | null | undefined) => !value || !value.trim();

function candidateName(member: SourceMember): string {
  if (!blank(member.displayName) && !member.displayName!.includes("@")) return member.displayName!.trim();
  if (!blank(member.username)) return `@${member.username!.trim()}`;
  return member.source === "workspace" ? "Workspace member" : "Project member";
}

/** The ids of the people on the canvas: the current canvas user and every collaborator there. */
export function presentUserIds(ids: Iterable<string | null | undefined>): Set<string> {
  const present = new Set<string>();
  for (const id of ids) {
    const plain = (id ?? "").replace(/^user:/, "");
    if (plain && !plain.startsWith("guest:")) present.add(plain);
  }
  return present;
}

const collator = new Intl.Collator(undefined, { sensitivity: "base" });

function matchesPrefix(candidate: MentionCandidate, q: string): boolean {
  if (!q) return false;
  const name = candidate.name.toLowerCase();
  return name.startsWith(q) || name.replace(/^@/, "").startsWith(q) || !!candidate.handle?.toLowerCase().startsWith(q);
}

/** Orders two candidates for a lower-case query: prefix matches, then present people, then by name and id. */
export function compareMentionCandidates(a: MentionCandidate, b: MentionCandidate, q: string): number {
  const prefix = Number(matchesPrefix(b, q)) - Number(matchesPrefix(a, q));
  if (prefix) return prefix;
  const present = Number(b.isPresent) - Number(a.isPresent);
  if (present) return present;
  return collator.compare(a.name, b.name) || (a.userId < b.userId ? -1 : a.userId > b.userId ? 1 : 0);
}

/** Merges the members into candidates (workspace first, each person once), in the resting order. */
export function buildMentionCandidates(
  members: readonly SourceMember[],
  currentUserId: string | null,
  present: ReadonlySet<string>,
): MentionCandidate[] {
  const seen = new Set<string>();
  const ordered = [...members.filter((m) => m.source === "workspace"), ...members.filter((m) => m.source === "project")];
  const candidates: MentionCandidate[] = [];
  for (const member of ordered) {
    if (!member.userId || seen.has(member.userId)) continue;
    seen.add(member.userId);
    candidates.push({
      userId: member.userId,
      name: candidateName(member),
      handle: blank(member.username) ? null : member.username!.trim(),
      avatarUrl: blank(member.avatarUrl) ? null : member.avatarUrl!.trim(),
      isYou: member.userId === currentUserId,
      isPresent: present.has(member.userId),
    });
  }
  return candidates.sort((a, b) => compareMentionCandidates(a, b, ""));
}

/** The candidates matching a typed query, best first, at most `limit` of them. */
export function filterMentionCandidates(candidates: readonly MentionCandidate[], query: string, limit = 8): MentionCandidate[] {
  const q = query.trim().toLowerCase().replace(/^@/, "");
  return candidates
    .filter((candidate) => !q || candidate.name.toLowerCase().includes(q) || !!candidate.handle?.toLowerCase().includes(q))
    .sort((a, b) => compareMentionCandidates(a, b, q))
    .slice(0, Math.max(0, limit));
}

/** The people a to-do item can be assigned to. */
export const assigneePool = (candidates: readonly MentionCandidate[]): AssigneeOption[] =>
  candidates.map((candidate) => ({ id: `user:${candidate.userId}`, name: candidate.name, handle: candidate.handle }));

/** What the assignee field suggests: every name and every "@handle", each once. */
export function assigneeSuggestions(pool: readonly AssigneeOption[]): string[] {
  const values = new Set<string>();
  for (const option of pool) {
    values.add(option.name);
    if (option.handle) values.add(`@${option.handle}`);
  }
  return [...values];
}
