// Addresses as keys of the geocoding cache, and the cache itself in the browser's storage.
import { foldedText } from "@/lib/util/foldedText";

export const GEOCODE_CACHE_KEY = "reelmark_geocode_cache";

export interface LatLon {
  lat: number;
  lon: number;
}

/** One key for one place however it was typed: trimmed, lower case, single blanks. */
export const normaliseAddress = foldedText;

function readAll(storage: Storage): Record<string, LatLon> {
  try {
    const parsed: unknown = JSON.parse(storage.getItem(GEOCODE_CACHE_KEY) ?? "{}");
    return parsed !== null && typeof parsed === "object" ? (parsed as Record<string, LatLon>) : {};
  } catch {
    return {};
  }
}

export function cachedPlace(storage: Storage, address: string): LatLon | null {
  const hit = readAll(storage)[normaliseAddress(address)];
  return hit && typeof hit.lat === "number" && typeof hit.lon === "number" ? hit : null;
}

export function cachePlace(storage: Storage, address: string, place: LatLon): void {
  try {
    storage.setItem(GEOCODE_CACHE_KEY, JSON.stringify({ ...readAll(storage), [normaliseAddress(address)]: place }));
  } catch {
    // A full or blocked storage only costs a repeated look-up.
  }
}

/** Coordinates of an answer whose lat and lon are both present, as numbers. */
export function answerCoords(answer: { lat?: unknown; lon?: unknown } | null | undefined): LatLon | null {
  if (!answer || answer.lat === undefined || answer.lat === null || answer.lon === undefined || answer.lon === null) return null;
  const lat = Number(answer.lat);
  const lon = Number(answer.lon);
  return Number.isFinite(lat) && Number.isFinite(lon) ? { lat, lon } : null;
}
