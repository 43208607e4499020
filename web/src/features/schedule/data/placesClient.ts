// Places: typed addresses to coordinates, suggestions and place details. The maps proxy answers
// signed-in users; the public geocoder (a setting) answers the rest. Nothing here throws: a
// failure is no coordinates or no suggestions.
import { BACKEND_ANON_KEY, BACKEND_URL } from "@/lib/deployment/buildSettings";
import { serviceSettings } from "@/lib/deployment/serviceSettings";
import { supabase } from "@/lib/backend/supabase";
import { answerCoords, cachedPlace, cachePlace, type LatLon } from "../model/places";

export const MAPS_PROXY_PATH = "/functions/v1/google-maps-proxy";

async function accessToken(): Promise<string | null> {
  const { data } = await supabase.auth.getSession();
  return data.session?.access_token ?? null;
}

/** GET of the maps proxy as the signed-in user: the parsed answer, or null signed out or on failure. */
export async function askMapsProxy(params: Record<string, string>, timeoutMs?: number): Promise<Record<string, unknown> | null> {
  const token = await accessToken();
  if (!token) return null;
  try {
    const response = await fetch(`${BACKEND_URL}${MAPS_PROXY_PATH}?${new URLSearchParams(params)}`, {
      headers: { Authorization: `Bearer ${token}`, ...(BACKEND_ANON_KEY ? { apikey: BACKEND_ANON_KEY } : {}) },
      signal: timeoutMs ? AbortSignal.timeout(timeoutMs) : undefined,
    });
    if (!response.ok) return null;
    return (await response.json()) as Record<string, unknown>;
  } catch {
    return null;
  }
}

function storage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

async function publicGeocode(address: string): Promise<LatLon | null> {
  if (!serviceSettings.geocoderUrl) return null;
  try {
    const url = `${serviceSettings.geocoderUrl}?${new URLSearchParams({ format: "json", limit: "1", q: address })}`;
    const response = await fetch(url, { headers: { "User-Agent": "Reelmark/1.0" } });
    if (!response.ok) return null;
    const results = (await response.json()) as { lat?: string; lon?: string }[];
    const first = results[0];
    if (!first) return null;
    return answerCoords({ lat: parseFloat(first.lat ?? ""), lon: parseFloat(first.lon ?? "") });
  } catch {
    return null;
  }
}

export async function geocodeAddress(address: string): Promise<LatLon | null> {
  if (address.trim() === "") return null;
  const store = storage();
  const cached = store ? cachedPlace(store, address) : null;
  if (cached) return cached;
  const found = answerCoords(await askMapsProxy({ action: "geocode", address })) ?? (await publicGeocode(address));
  if (found && store) cachePlace(store, address, found);
  return found;
}

export async function geocodePlaceId(placeId: string): Promise<LatLon | null> {
  return answerCoords(await askMapsProxy({ action: "details", place_id: placeId }));
}

export interface PlacePrediction {
  description: string;
  place_id: string;
}

export async function placeSuggestions(input: string): Promise<PlacePrediction[]> {
  const answer = await askMapsProxy({ action: "autocomplete", input });
  return Array.isArray(answer?.predictions) ? (answer.predictions as PlacePrediction[]) : [];
}

/** The chosen suggestion's address and coordinates; without details, the description alone. */
export async function placeDetails(prediction: PlacePrediction): Promise<{ address: string; lat: number | null; lon: number | null }> {
  const answer = await askMapsProxy({ action: "details", place_id: prediction.place_id });
  const coords = answerCoords(answer);
  const address = typeof answer?.address === "string" && answer.address !== "" ? answer.address : prediction.description;
  return { address, lat: coords?.lat ?? null, lon: coords?.lon ?? null };
}
