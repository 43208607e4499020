// A person's photo in storage: checked, made smaller, written at the person's photo path; and
// read back as a short-lived address.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { compressImageForUpload } from "@/lib/storage/compressImage";
import { createSignedImageUrl } from "@/lib/storage/signedImageUrl";
import { photoExtension, photoPath, photoRefusal } from "../model/personPhoto";
import type { PersonKind } from "../model/peopleRows";

const BUCKET = "reelmark-assets";
const SIGNED_SECONDS = 3_600;

export async function uploadPersonPhoto(projectId: string, kind: PersonKind, personId: string, file: File): Promise<string> {
  const refusal = photoRefusal(file);
  if (refusal) throw new Error(refusal);
  const prepared = await compressImageForUpload(file, { maxDim: 1200, quality: 0.85 });
  const path = photoPath(projectId, kind, personId, photoExtension(file.name, prepared.type));
  const { error } = await supabase.storage.from(BUCKET).upload(path, prepared, { upsert: true, contentType: prepared.type || file.type });
  if (error) throw error;
  return path;
}

export async function removePersonPhoto(path: string | null | undefined): Promise<void> {
  if (!path) return;
  const { error } = await supabase.storage.from(BUCKET).remove([path]);
  if (error) throw error;
}

/** The address a stored photo is shown from, null without one (or when it cannot be signed). */
export function usePersonPhotoUrl(path: string | null | undefined, size: number): string | null {
  const query = useQuery({
    queryKey: ["person-photo-url", path ?? "", size],
    enabled: !!path,
    staleTime: (SIGNED_SECONDS - 300) * 1000,
    queryFn: async () =>
      (await createSignedImageUrl(BUCKET, path as string, SIGNED_SECONDS, { width: size * 2 })) ??
      (await createSignedImageUrl(BUCKET, path as string, SIGNED_SECONDS)),
  });
  return query.data ?? null;
}
