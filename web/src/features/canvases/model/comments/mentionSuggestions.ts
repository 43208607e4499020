// The people a comment's composer offers after "@": the canvas's mention candidates, narrowed
// and ranked by the typed query, each with their colour, picture and handle.
import { filterMentionCandidates, type MentionCandidate } from "../mentionCandidates";

export interface MentionSuggestion {
  id: string;
  name: string;
  color: string;
  image?: string;
  secondary?: string;
  you: boolean;
}

export const MENTION_SUGGESTION_LIMIT = 8;

export function toMentionSuggestion(candidate: MentionCandidate, colorOf: (userId: string) => string): MentionSuggestion {
  const handle = candidate.handle ? `@${candidate.handle}` : null;
  return {
    id: candidate.userId,
    name: candidate.name,
    color: colorOf(candidate.userId),
    ...(candidate.avatarUrl ? { image: candidate.avatarUrl } : {}),
    ...(handle && candidate.name !== handle ? { secondary: handle } : {}),
    you: candidate.isYou,
  };
}

export function mentionSuggestions(
  candidates: readonly MentionCandidate[],
  query: string,
  colorOf: (userId: string) => string,
): MentionSuggestion[] {
  return filterMentionCandidates(candidates, query, MENTION_SUGGESTION_LIMIT).map((candidate) => toMentionSuggestion(candidate, colorOf));
}
