// The kit's fonts, icons, translations and embed icons from the page's own files, never from an
// outside host: the build emits each file the asset table names and rewrites its address.
import { getAssetUrlsByMetaUrl } from "@tldraw/assets/urls";

export const canvasAssetUrls = getAssetUrlsByMetaUrl();
export const canvasFontUrls = canvasAssetUrls.fonts as Record<string, string | undefined>;
