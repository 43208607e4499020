// A new short link under the first free slug, starting with the wanted one.
import { supabase } from "@/lib/backend/supabase";
import { allocateSlug, type AllocatedLink } from "../model/allocateSlug";

export async function allocateShortLink(firstSlug: string, targetUrl: string, label: string): Promise<AllocatedLink> {
  const { data } = await supabase.auth.getUser();
  const createdBy = data.user?.id ?? null;
  return allocateSlug(firstSlug, (slug) =>
    supabase.from("short_links").insert({ slug, target_url: targetUrl, label, created_by: createdBy }).select("id, slug").single(),
  );
}
