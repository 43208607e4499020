// The day's weather in the view's header: the condition's icon, high and low, sunrise and sunset.
import { Icon } from "@/components/icons/Icon";
import { weatherCodeToIcon } from "@/features/schedule/model/weatherCodes";
import { kebabNameOf } from "@/lib/icons/iconNames";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";

import type { TemperatureUnit } from "../../model/callsheetMeta";
import { formatTemperature, type SharedWeather } from "../../model/sharedView";

export function WeatherSummary({ weather, unit }: { weather: SharedWeather; unit: TemperatureUnit }) {
  const time = useTimeFormatter();
  const { temperature_max: high, temperature_min: low, sunrise, sunset } = weather;
  return (
    <div className="flex flex-col items-end gap-1 text-sm text-[var(--text-sec)]" data-rk-weather>
      <div className="flex flex-wrap items-center justify-end gap-x-2 gap-y-0.5 whitespace-nowrap">
        <Icon name={kebabNameOf(weatherCodeToIcon(weather.weather_code))} aria-label="Weather" />
        <span className="font-semibold text-[var(--text-pri)]">{high === null ? "—" : formatTemperature(high, unit)}</span>
        {low !== null ? <span>{`Low: ${formatTemperature(low, unit)}`}</span> : null}
      </div>
      {sunrise || sunset ? (
        <div className="flex flex-wrap items-center justify-end gap-x-3 gap-y-0.5 whitespace-nowrap text-xs">
          {sunrise ? (
            <span className="flex items-center gap-1">
              <Icon name="sunrise" size="sm" />
              {time(sunrise)}
            </span>
          ) : null}
          {sunset ? (
            <span className="flex items-center gap-1">
              <Icon name="sunset" size="sm" />
              {time(sunset)}
            </span>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
