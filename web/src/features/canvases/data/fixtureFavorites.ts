// Starred fixtures: the backend's rows for a signed-in user, a copy in this browser otherwise. A
// signed-out user's stars move into the backend once per browser session when the user's table is
// empty. Backend failures only warn: the stars in the page stay the user's truth until the next load.
import { supabase } from "@/lib/backend/supabase";

import { isFixtureId } from "../model/fixtureCatalogue";

const LOCAL_KEY = "reelmark-fixture-favorites";
const TABLE = "user_fixture_favorites";
const UNIQUE_VIOLATION = "23505";
const movedFlagKey = (userId: string) => `rkf_fixture_fav_legacy_${userId}`;

export function readLocalFavorites(): Set<string> {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(LOCAL_KEY) ?? "[]");
    return new Set(Array.isArray(parsed) ? parsed.filter((id): id is string => typeof id === "string" && isFixtureId(id)) : []);
  } catch {
    return new Set();
  }
}

export function writeLocalFavorites(ids: ReadonlySet<string>): void {
  try {
    localStorage.setItem(LOCAL_KEY, JSON.stringify([...ids]));
  } catch (error) {
    console.warn("fixture favorites could not be kept in this browser:", error instanceof Error ? error.message : error);
  }
}

/** The user's stars from the backend, or the local copy when the backend cannot answer. */
export async function loadFavorites(userId: string): Promise<Set<string>> {
  const local = readLocalFavorites();
  const { data, error } = await supabase.from(TABLE).select("fixture_id").eq("user_id", userId);
  if (error) {
    console.warn("user_fixture_favorites load failed:", error.message);
    return local;
  }
  const stored = new Set((data ?? []).map((row: { fixture_id: string }) => row.fixture_id).filter(isFixtureId));
  if (sessionStorage.getItem(movedFlagKey(userId)) === "1") return stored;
  try {
    if (stored.size === 0 && local.size > 0) {
      const moved = await supabase.from(TABLE).insert([...local].map((fixture_id) => ({ user_id: userId, fixture_id })));
      if (!moved.error) {
        localStorage.removeItem(LOCAL_KEY);
        return local;
      }
      console.warn("user_fixture_favorites move failed:", moved.error.message);
    }
    return stored;
  } finally {
    sessionStorage.setItem(movedFlagKey(userId), "1");
  }
}

export async function saveFavorite(userId: string, fixtureId: string, starred: boolean): Promise<void> {
  if (starred) {
    const { error } = await supabase.from(TABLE).insert({ user_id: userId, fixture_id: fixtureId });
    if (error && error.code !== UNIQUE_VIOLATION) console.warn("add fixture favorite:", error.message);
  } else {
    const { error } = await supabase.from(TABLE).delete().eq("user_id", userId).eq("fixture_id", fixtureId);
    if (error) console.warn("remove fixture favorite:", error.message);
  }
}
