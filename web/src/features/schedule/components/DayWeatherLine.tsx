// A day's weather in the stripboard: the rail's compact form (icon and high) and the roster
// panel's form (icon, high and low, conditions).
import { Icon } from "@/components/icons/Icon";

import { compactWeatherText, panelWeatherText, weatherIcon } from "../model/rosterPanel";
import type { WeatherSummary } from "../model/weatherCodes";

export function DayWeatherLine({ weather, form }: { weather: WeatherSummary | null; form: "compact" | "panel" }) {
  const text = form === "compact" ? compactWeatherText(weather) : panelWeatherText(weather);
  if (!weather || !text) return null;
  return (
    <span
      className="inline-flex items-center gap-1 text-xs tabular-nums text-muted-foreground"
      aria-label={weather.conditions ? `Weather: ${weather.conditions}` : "Weather"}
      data-testid={`day-weather-${form}`}
    >
      <Icon name={weatherIcon(weather.icon)} size="xs" />
      <span aria-hidden>{text}</span>
    </span>
  );
}
