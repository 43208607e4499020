// The weather on the project's shoot dates at one place: the block's chosen place, else the
// device's position, else the call sheets' location.
import { useEffect, useMemo, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { useWidgetConfig, useWidgetEditMode, useWidgetSize } from "../../context/widgetContexts";
import { useDeviceLocation } from "../../data/useDeviceLocation";
import { useOverviewWeather, type WeatherLocation } from "../../data/useOverviewWeather";
import { reverseGeocodeLabel } from "../../data/weatherSources";
import { hasValues, isRainCode, weatherCodeIcon, type WeatherForecastDay } from "../../model/weather";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";
import { WeatherLocationEditor } from "./WeatherLocationEditor";

type CardLook = "large" | "medium" | "compact";

const numberSetting = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : null);

function DayCard({ day, look }: { day: WeatherForecastDay; look: CardLook }) {
  const rain = isRainCode(day.weatherCode);
  const values = hasValues(day);
  const icon = (
    <Icon
      name={weatherCodeIcon(day.weatherCode)}
      size={look === "large" ? "xl" : "md"}
      className={rain ? "text-amber-500" : values ? "text-amber-500/70" : "text-muted-foreground/60"}
    />
  );
  const figures = values ? (
    <span className="flex flex-wrap gap-x-2 text-muted-foreground">
      <span className="tabular-nums text-foreground">{`${Math.round(day.tempMax ?? 0)}°/${Math.round(day.tempMin ?? 0)}°`}</span>
      <span className="tabular-nums">{`${Math.round(day.windKph ?? 0)} km/h`}</span>
      <span className="tabular-nums">{`${Math.round(day.humidity ?? 0)}%`}</span>
    </span>
  ) : null;
  return (
    <li
      data-weather-date={day.date}
      className={cn(
        "flex gap-2 rounded-lg border text-xs",
        rain ? "border-amber-500/40 bg-amber-500/10" : "border-border",
        look === "compact" ? "items-center px-2 py-1" : "flex-col p-2",
        look === "large" && "p-3 text-sm",
      )}
    >
      <span className="flex items-center gap-2">
        {icon}
        <span className="font-medium">{day.label}</span>
        <span className="text-muted-foreground">{day.condition}</span>
      </span>
      {look === "compact" ? <span className="ml-auto">{figures}</span> : figures}
    </li>
  );
}

function Forecast({ days, hasRain }: { days: readonly WeatherForecastDay[]; hasRain: boolean }) {
  const size = useWidgetSize();
  const [first, ...rest] = days;
  return (
    <div className="flex min-h-0 flex-1 flex-col gap-2">
      <WidgetScrollArea>
        <ul className="flex flex-col gap-1.5">
          {size === "large" && first ? (
            <>
              <DayCard day={first} look="large" />
              {rest.map((day) => (
                <DayCard key={day.date} day={day} look="medium" />
              ))}
            </>
          ) : (
            days.map((day) => <DayCard key={day.date} day={day} look={size === "tall" ? "medium" : "compact"} />)
          )}
        </ul>
      </WidgetScrollArea>
      {hasRain ? <p className="text-xs text-amber-600">Rain expected on a shoot day. Review EXT scenes</p> : null}
    </div>
  );
}

export function WeatherWidget({ projectId }: { projectId: string }) {
  const { config, updateConfig } = useWidgetConfig();
  const editMode = useWidgetEditMode();
  const device = useDeviceLocation();
  const [editing, setEditing] = useState(false);
  const lat = numberSetting(config.weather_lat);
  const lon = numberSetting(config.weather_lon);
  const label = typeof config.weather_label === "string" ? config.weather_label : "";

  const location = useMemo<WeatherLocation | null>(() => {
    if (lat !== null && lon !== null) return { lat, lon, label: label || "Custom location" };
    if (device) return { ...device, label: label || "Current location" };
    return null;
  }, [lat, lon, label, device]);
  const query = useOverviewWeather(projectId, location);

  useEffect(() => {
    if (!device || lat !== null || label) return;
    let live = true;
    void reverseGeocodeLabel(device.lat, device.lon).then((name) => {
      if (live) updateConfig({ weather_label: name });
    });
    return () => {
      live = false;
    };
    // Named once per position: the settings change this effect makes must not ask again.
    // eslint-disable-next-line react-hooks/exhaustive-deps -- updateConfig changes with every settings change.
  }, [device, lat, label]);

  const shownLabel = query.data?.locationLabel ?? location?.label ?? "";
  return (
    <WidgetShell widgetType="weather">
      {editMode || query.data ? (
        <div className="mb-2 flex items-center gap-1.5 text-xs">
          <Icon name="map-pin" size="sm" className="text-muted-foreground" />
          <span className="min-w-0 flex-1 truncate" data-testid="weather-location">
            {shownLabel}
          </span>
          {editMode ? (
            <button
              type="button"
              title="Change location"
              aria-label="Change location"
              onClick={() => setEditing(true)}
              className="rounded p-1 hover:bg-muted"
            >
              <Icon name="pencil" size="xs" />
            </button>
          ) : null}
        </div>
      ) : null}
      {editMode && editing ? (
        <WeatherLocationEditor
          initialText={label || shownLabel}
          onClose={() => setEditing(false)}
          onSave={(place) => {
            updateConfig(place);
            setEditing(false);
          }}
        />
      ) : null}
      <WidgetQueryBody query={query} emptyText="Add shoot dates to load weather forecasts">
        {(weather) => <Forecast days={weather.days} hasRain={weather.hasRain} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
