// Buckets and limits of stored files.
export const ASSETS_BUCKET = "reelmark-assets";
export const PRIVATE_CANVAS_BUCKETS = ["markup-pages", "shot-storyboards"] as const;

const MIB = 1_048_576;
export const ASSETS_BUCKET_MAX_BYTES = 20 * MIB;
export const RICH_DOC_IMAGE_MAX_BYTES = 20 * MIB;
export const RICH_DOC_ASSET_MAX_BYTES = 20 * MIB;

export const SIGNED_URL_LIFETIME_SECONDS = 3_600;
// A cached URL is not handed out in the last minutes of its life, so an image never loads from a dying URL.
export const SIGNED_URL_RENEWAL_MS = 5 * 60_000;
