// When the desktop updater looks for a new version, and the website its error texts send people to.

/** The start-up check runs this long after the updater mounts. */
export const STARTUP_CHECK_DELAY_MS = 5_000;
/** How long the release server gets to answer a check. */
export const CHECK_TIMEOUT_MS = 30_000;

const env = import.meta.env as Record<string, string | undefined>;

/** The product website's domain, as a build names it; the public one otherwise. */
export const PRODUCT_WEBSITE = (env.VITE_PRODUCT_WEBSITE ?? "").trim() || "reelmark.app";

/** Session key of a version the user put off: the start-up check does not offer it again. */
export const declinedUpdateKey = (version: string) => `reelmark-desktop-update-dismissed-${version}`;
