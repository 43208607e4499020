// A live feed's token and the forms of its link.

const TOKEN_BYTES = 24;

/** 24 random bytes from the platform's cryptographic source, as 48 lower-case hex characters. */
export function makeFeedToken(random: (bytes: Uint8Array<ArrayBuffer>) => Uint8Array = (bytes) => crypto.getRandomValues(bytes)): string {
  return Array.from(random(new Uint8Array(TOKEN_BYTES)), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

export const feedUrl = (origin: string, token: string) => `${origin}/live/${token}`;

/** The link as a person reads it: the public app's host and the token's first ten characters. */
export function shortFeedLink(publicOrigin: string, token: string): string {
  let host = publicOrigin;
  try {
    host = new URL(publicOrigin).host;
  } catch {
    // A host setting without a scheme is shown as it is.
  }
  return `${host}/live/${token.slice(0, 10)}`;
}

/** The app's own link that opens the feed in a host shell. */
export const feedAppLink = (token: string) => `reelmark://live/${token}`;
