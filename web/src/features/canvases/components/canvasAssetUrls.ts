// The kit's fonts, icons, translations and embed icons from the page's own files, never from an
// outside host.
import { getAssetUrlsByImport } from "@tldraw/assets/imports.vite";

export const canvasAssetUrls = getAssetUrlsByImport();
export const canvasFontUrls = canvasAssetUrls.fonts as Record<string, string | undefined>;
