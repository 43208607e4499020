// The parts of a text that match the query, for marking: the whole trimmed query and each of
// its words, longest first, found without regard to case.

export function highlightTerms(query: string): string[] {
  const trimmed = query.trim();
  if (!trimmed) return [];
  const terms = new Set([trimmed.toLowerCase(), ...trimmed.toLowerCase().split(/\s+/)]);
  return [...terms].filter(Boolean).sort((a, b) => b.length - a.length);
}

export interface TextPart {
  text: string;
  marked: boolean;
}

export function highlightParts(text: string, query: string): TextPart[] {
  const terms = highlightTerms(query);
  if (terms.length === 0 || !text) return [{ text, marked: false }];
  const escaped = terms.map((term) => term.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"));
  const pattern = new RegExp(`(${escaped.join("|")})`, "gi");
  return text
    .split(pattern)
    .filter((part) => part !== "")
    .map((part) => ({ text: part, marked: terms.includes(part.toLowerCase()) }));
}
