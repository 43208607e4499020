// A signed URL of a stored image, rendered at the requested size when the image can be.
import { supabase } from "../backend/supabase";
import { imageTransformOf, isTransformableImagePath, type ImageTransform } from "./imageTransform";

/** Null on any failure, so an image that cannot be signed simply shows nothing. */
export async function createSignedImageUrl(
  bucket: string,
  path: string,
  lifetimeSeconds: number,
  render?: ImageTransform,
): Promise<string | null> {
  try {
    const transform = isTransformableImagePath(path) ? imageTransformOf(render) : null;
    const { data, error } = await supabase.storage
      .from(bucket)
      .createSignedUrl(path, lifetimeSeconds, transform ? { transform } : undefined);
    return error || !data?.signedUrl ? null : data.signedUrl;
  } catch {
    return null;
  }
}
