// Picking a free slug for a new short link: the wanted slug first, then fresh random ones; only a
// taken slug (a unique-key violation) moves on to the next attempt.
import { randomSlug } from "./shortLinks";

export const SLUG_ATTEMPTS = 5;
export const SLUG_EXHAUSTED = "Could not allocate a short link slug. Try saving again.";

export interface AllocatedLink {
  id: string;
  slug: string;
}

export type InsertAttempt = (slug: string) => PromiseLike<{ data: AllocatedLink | null; error: { code?: string; message: string } | null }>;

export async function allocateSlug(firstSlug: string, insert: InsertAttempt): Promise<AllocatedLink> {
  for (let attempt = 0; attempt < SLUG_ATTEMPTS; attempt += 1) {
    const { data, error } = await insert(attempt === 0 ? firstSlug : randomSlug());
    if (!error && data) return data;
    if (error?.code !== "23505") throw new Error(error?.message ?? "The short link was not saved.");
  }
  throw new Error(SLUG_EXHAUSTED);
}
