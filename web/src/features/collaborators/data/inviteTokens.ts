// Invitation tokens are stored hashed, so a link's token exists only in the answer that created
// it. The page keeps the tokens it was handed in memory for this session, to copy the link again.
const linkTokens = new Map<string, string>();

export function rememberLinkToken(linkId: string, token: string): void {
  linkTokens.set(linkId, token);
}

export function linkToken(linkId: string): string | undefined {
  return linkTokens.get(linkId);
}
