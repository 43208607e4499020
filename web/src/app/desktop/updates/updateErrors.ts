// The texts a failed update check or install shows, from the error text the updater gave.
import { PRODUCT_WEBSITE } from "./updateSettings";

/** The text of whatever a failed call rejected with. */
export function errorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === "string") return error;
  try {
    const json = JSON.stringify(error);
    if (json !== undefined) return json;
  } catch {
    // Cycles and big integers do not serialise; the plain form follows.
  }
  return String(error);
}

/** Cuts a text to `limit` characters, ending in an ellipsis when it was longer. */
export function shorten(text: string, limit: number): string {
  const characters = [...text];
  return characters.length <= limit ? text : `${characters.slice(0, limit - 1).join("")}…`;
}

const containsAny = (text: string, needles: readonly string[]) => needles.some((needle) => text.includes(needle));

// A whole number from 500 to 509, not part of a longer number.
const SERVER_STATUS = /(?<!\d)50\d(?!\d)/;

export function describeUpdateCheckError(text: string): string {
  const lower = text.toLowerCase();
  if (containsAny(lower, ["404", "not found"])) {
    return `No update manifest was found on the release server. If this keeps happening, download the latest build from ${PRODUCT_WEBSITE}.`;
  }
  if (containsAny(lower, ["network", "fetch", "dns", "connect"])) {
    return "Could not reach the update server. Check your connection and try again.";
  }
  if (SERVER_STATUS.test(lower) || containsAny(lower, ["service unavailable", "server error", "bad gateway", "status code"])) {
    return "The update server is temporarily unavailable. Please try again later.";
  }
  if (containsAny(lower, ["signature", "pubkey", "verify"])) {
    return "The update could not be verified. Please contact support.";
  }
  return `Could not check for updates. ${shorten(text, 240)}`;
}

export function describeUpdateInstallError(text: string): string {
  const lower = text.toLowerCase();
  if (containsAny(lower, ["signature", "pubkey", "verify", "verification"])) {
    return `The update's signature could not be verified, so it was not installed. Download the latest version from ${PRODUCT_WEBSITE}.`;
  }
  if (containsAny(lower, ["network", "fetch", "timed out", "timeout", "dns", "connection"])) {
    return `Could not download the update. Check your connection and try again. (${shorten(text, 120)})`;
  }
  return `The update could not be installed. ${shorten(text, 240)} If this keeps happening, download the latest build from ${PRODUCT_WEBSITE}.`;
}
