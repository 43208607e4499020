// The stored type of an asset and how it is served: raster images, audio and video open in the
// page; everything else (SVG, HTML, PDF, unknown) only downloads.

const MEDIA_TYPE = /^[a-z0-9][a-z0-9.+-]*\/[a-z0-9][a-z0-9.+-]*$/;
const RASTER_IMAGES = new Set(['image/png', 'image/jpeg', 'image/gif', 'image/webp', 'image/avif', 'image/bmp']);

/** The type to store: the declared one when it is a plain media type, else a byte stream. */
export function storedContentType(declared) {
  const type = String(declared ?? '')
    .split(';')[0]
    .trim()
    .toLowerCase();
  return MEDIA_TYPE.test(type) ? type : 'application/octet-stream';
}

export function opensInline(type) {
  return RASTER_IMAGES.has(type) || type.startsWith('audio/') || type.startsWith('video/');
}
