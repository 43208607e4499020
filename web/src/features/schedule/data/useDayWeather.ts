// A day's weather as the schedule shows it, and the user's manual entry.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { PreviewRefusal, refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { supabase } from "@/lib/backend/supabase";
import { coordKey, resolveDayWeather, shouldRemember, type Coords, type ResolvedWeather, type StoredDayWeather } from "../model/dayWeather";
import { manualSummary, type ManualWeatherValues } from "../model/weatherCodes";
import { MISSING_PROJECT_TEXT } from "./dayWrites";
import { resolvedDayWeatherPrefix } from "./queryKeys";
import { climateEstimate, openMeteoSummary, proxyForecast } from "./weatherClient";

const NONE: ResolvedWeather = { payload: null, source: "none", allowManual: false, stale: false };
const WEATHER_COLUMNS = "resolved_lat, resolved_lon, weather_date, last_known, last_known_source, last_known_captured_at, manual_override";

async function storedWeather(dayId: string): Promise<StoredDayWeather | null> {
  const { data, error } = await supabase.from("shoot_day_weather").select(WEATHER_COLUMNS).eq("shoot_day_id", dayId).maybeSingle();
  return error ? null : (data as StoredDayWeather | null);
}

export function useResolvedDayWeather(input: {
  projectId: string | null;
  shootDayId: string | null;
  coords: Coords | null;
  date: string | null;
  enabled?: boolean;
}) {
  const { projectId, shootDayId, coords, date, enabled = true } = input;
  const isSandbox = useIsPresetSandbox();
  const query = useQuery({
    queryKey: [
      "resolved-day-weather",
      projectId,
      shootDayId,
      coords ? coordKey(coords.lat) : null,
      coords ? coordKey(coords.lon) : null,
      date,
    ],
    enabled: enabled && !isSandbox && !!date && (!!shootDayId || !!coords),
    staleTime: 30 * 60_000,
    gcTime: 60 * 60_000,
    queryFn: async () => {
      const stored = shootDayId ? await storedWeather(shootDayId) : null;
      const now = new Date();
      const resolved = await resolveDayWeather({
        date,
        coords,
        stored,
        now,
        sources: { proxyForecast, openMeteoForecast: openMeteoSummary, climate: climateEstimate },
      });
      const forecast = resolved.source === "google" || resolved.source === "open-meteo";
      if (forecast && resolved.payload && coords && date && shootDayId && projectId && shouldRemember(stored, date, coords, now)) {
        await supabase.from("shoot_day_weather").upsert(
          {
            shoot_day_id: shootDayId,
            project_id: projectId,
            resolved_lat: coords.lat,
            resolved_lon: coords.lon,
            weather_date: date,
            last_known: resolved.payload,
            last_known_source: resolved.source,
            last_known_captured_at: now.toISOString(),
          },
          { onConflict: "shoot_day_id" },
        );
      }
      return resolved;
    },
  });
  const result = query.data ?? NONE;
  return {
    weather: result.payload,
    source: result.source,
    allowManual: result.allowManual,
    stale: result.stale,
    isLoading: query.isLoading,
  };
}

export function useDayWeatherOverride(projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const write = async (shootDayId: string, manual: ReturnType<typeof manualSummary> | null) => {
    refuseInSandbox(isSandbox, "Weather");
    if (!projectId) throw new Error(MISSING_PROJECT_TEXT);
    const { data } = await supabase.auth.getSession();
    if (!data.session) throw new Error("You must be signed in to set weather");
    const { error } = await supabase
      .from("shoot_day_weather")
      .upsert({ shoot_day_id: shootDayId, project_id: projectId, manual_override: manual }, { onConflict: "shoot_day_id" });
    if (error) throw new Error(error.message);
    void client.invalidateQueries({ queryKey: resolvedDayWeatherPrefix(projectId, shootDayId) });
  };
  const onError = (error: Error) => {
    if (!(error instanceof PreviewRefusal)) toast.error(error.message);
  };
  const setOverride = useMutation({
    mutationFn: ({ shootDayId, values }: { shootDayId: string; values: ManualWeatherValues }) => write(shootDayId, manualSummary(values)),
    onError,
  });
  const clearOverride = useMutation({ mutationFn: ({ shootDayId }: { shootDayId: string }) => write(shootDayId, null), onError });
  return { setOverride, clearOverride };
}
