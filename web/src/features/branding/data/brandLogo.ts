// Stores a brand logo in the public logo bucket and answers its address. Every upload gets a
// new name (the user's folder and the time), so a replaced logo is never served from a cache.
import { compressImageForUpload } from "@/lib/storage/compressImage";
import { supabase } from "@/lib/backend/supabase";
import { BRAND_LOGO_BUCKET, brandLogoPath, isSvgFile, logoContentType, logoExtension, LOGO_TYPE_TEXT } from "../model/logoFile";
import { rasteriseSvg } from "./rasteriseSvg";

export async function uploadBrandLogo(userId: string | undefined, file: File, now: number = Date.now()): Promise<string> {
  if (!userId) throw new Error("Not authenticated");
  const raster = isSvgFile(file) ? await rasteriseSvg(file) : file;
  const prepared = await compressImageForUpload(raster, { maxDim: 1024, quality: 0.9 });
  const extension = prepared.type === "image/webp" ? "webp" : logoExtension(prepared);
  if (!extension) throw new Error(LOGO_TYPE_TEXT);
  const path = brandLogoPath(userId, now, extension);
  const bucket = supabase.storage.from(BRAND_LOGO_BUCKET);
  const { error } = await bucket.upload(path, prepared, { upsert: true, contentType: logoContentType(extension) });
  if (error) throw new Error(error.message);
  return bucket.getPublicUrl(path).data.publicUrl;
}
