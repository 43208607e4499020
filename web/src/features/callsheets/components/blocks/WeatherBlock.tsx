// The day's forecast: temperatures, conditions, sun times, rain chance and wind.
import { formatClock } from "@/features/schedule/model/scheduleTiming";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import type { CallsheetWeather } from "../../model/liveData";
import { BlockSection } from "../document/BlockSection";
import type { BlockProps } from "../document/blockProps";
import { SectionHeader } from "../document/SectionHeader";

// Lowest first here; the masthead puts the highest first.
function temperatures(weather: CallsheetWeather): string {
  if (weather.tempMin !== null && weather.tempMax !== null) return `${weather.tempMin}° / ${weather.tempMax}°`;
  const single = weather.temp ?? weather.tempMin ?? weather.tempMax;
  return single === null ? "" : `${single}°`;
}

export function WeatherBlock({ data }: BlockProps) {
  const format = useTimeFormat();
  const weather = data.weather;
  const details = weather
    ? [
        weather.precipitationProbability !== null ? `Precip: ${weather.precipitationProbability}%` : null,
        weather.windSpeedMax !== null ? `Wind max: ${Math.round(weather.windSpeedMax)} km/h` : null,
      ].filter((part) => part !== null)
    : [];
  return (
    <BlockSection header={<SectionHeader icon="CloudSun" title="Weather" />}>
      {weather ? (
        <div className="cs-weather">
          <div className="cs-weather-temperature">{temperatures(weather)}</div>
          {weather.conditions ? <div className="cs-weather-conditions">{weather.conditions}</div> : null}
          {weather.sunrise || weather.sunset ? (
            <div className="cs-weather-detail">{`Sunrise: ${formatClock(weather.sunrise, format)} · Sunset: ${formatClock(weather.sunset, format)}`}</div>
          ) : null}
          {details.length > 0 ? <div className="cs-weather-detail">{details.join(" · ")}</div> : null}
        </div>
      ) : (
        <p className="cs-empty">Weather unavailable. Set a location and shoot day to fetch a forecast.</p>
      )}
    </BlockSection>
  );
}
