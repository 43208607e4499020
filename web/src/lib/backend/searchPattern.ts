// Search text typed by a user, made safe to put in a table filter: LIKE's wildcards and the
// filter grammar's separators in the text match themselves instead of changing the query.

// The backend reads a bare "*" in a LIKE value as "%"; escaped like the wildcards, it is the
// star itself.
function likeLiteral(text: string): string {
  return text.replace(/[\\%_*]/g, (ch) => `\\${ch}`);
}

/** An ilike pattern matching values that contain the text, ignoring case. */
export function containsPattern(text: string): string {
  return `%${likeLiteral(text)}%`;
}

/** An `or` filter: any of the columns contains the text, ignoring case. */
export function anyColumnContains(columns: readonly string[], text: string): string {
  const quoted = `"${containsPattern(text).replace(/[\\"]/g, (ch) => `\\${ch}`)}"`;
  return columns.map((column) => `${column}.ilike.${quoted}`).join(",");
}
