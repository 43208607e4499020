// A day's weather in one line: icon, temperatures and conditions, or why there is none.
import { Icon } from "@/components/icons/Icon";
import { kebabNameOf } from "@/lib/icons/iconNames";
import { cn } from "@/lib/util/cn";
import type { WeatherSource } from "../model/dayWeather";
import type { WeatherSummary } from "../model/weatherCodes";

const SOURCE_NOTES: Partial<Record<WeatherSource, string>> = {
  manual: "Entered by hand",
  climate: "Climate estimate",
  "last-known": "Last forecast",
};

/** "CloudRain" as the icon set names it, "cloud-rain". */
export const weatherIconName = kebabNameOf;

export interface DayWeatherProps {
  weather: WeatherSummary | null;
  source: WeatherSource;
  stale?: boolean;
  hasLocation: boolean;
  servicesConfigured: boolean;
  className?: string;
}

function emptyText({
  stale,
  hasLocation,
  servicesConfigured,
}: Pick<DayWeatherProps, "stale" | "hasLocation" | "servicesConfigured">): string {
  if (stale) return "The stored forecast is for another date or place";
  if (!hasLocation) return "Add a location with an address to see the weather";
  if (!servicesConfigured) return "No weather service is configured";
  return "No forecast available";
}

export function DayWeather({ weather, source, stale = false, hasLocation, servicesConfigured, className }: DayWeatherProps) {
  if (!weather)
    return <span className={cn("text-xs text-[var(--text-ter)]", className)}>{emptyText({ stale, hasLocation, servicesConfigured })}</span>;
  const range =
    weather.tempMin !== null && weather.tempMax !== null
      ? `${weather.tempMin}° – ${weather.tempMax}°`
      : weather.temp !== null
        ? `${weather.temp}°`
        : null;
  const note = SOURCE_NOTES[source];
  return (
    <span className={cn("inline-flex items-center gap-1.5 text-sm text-[var(--text-pri)]", className)}>
      {weather.icon ? <Icon name={weatherIconName(weather.icon)} size="sm" aria-label={weather.conditions ?? undefined} /> : null}
      {range ? <span className="font-medium">{range}</span> : null}
      {weather.conditions ? <span className="text-[var(--text-sec)]">{weather.conditions}</span> : null}
      {weather.precipitationProbability ? <span className="text-[var(--text-ter)]">{weather.precipitationProbability}% rain</span> : null}
      {note ? <span className="text-xs text-[var(--text-ter)]">· {note}</span> : null}
    </span>
  );
}
