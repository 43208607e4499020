// The stripboard's right-hand drawer: the selected day's cast, crew and locations, its weather
// and the manual weather entry.
import { useMemo, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Tabs, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import { useAvailability } from "@/features/people/data/useAvailability";
import { useProjectCast } from "@/features/people/data/useProjectCast";
import { useProjectCrew } from "@/features/people/data/useProjectCrew";

import { useDayRoster } from "../../data/useDayRoster";
import { useDayWeatherOverride, useResolvedDayWeather } from "../../data/useDayWeather";
import { useShootDayCast, useShootDayCrew } from "../../data/useShootDayCalls";
import { useShootDayLocations } from "../../data/useShootDayLocations";
import { firstLocationCoords } from "../../model/dayWeather";
import type { DayTimeline } from "../../model/dayTimeline";
import type { PickerAvailability } from "../../model/rosterPanel";
import { formatDayDate } from "../../model/stripboardDays";
import { DayWeatherLine } from "../DayWeatherLine";
import { RosterCastTab } from "./RosterCastTab";
import { RosterCrewTab } from "./RosterCrewTab";
import { RosterLocationRow } from "./RosterLocationRow";
import { RosterTabFrame } from "./RosterTabFrame";
import { WeatherEditor } from "./WeatherEditor";

export interface RosterDay {
  id: string;
  dayNumber: number;
  label: string | null;
  date: string;
  general_call_time: string | null;
}

type Tab = "cast" | "crew" | "locations";

function availabilityOfDay(rows: readonly { entity_id: string; shoot_day_id: string; status: string }[], dayId: string) {
  const map = new Map<string, PickerAvailability>();
  for (const row of rows) {
    if (row.shoot_day_id !== dayId) continue;
    if (row.status === "available" || row.status === "tentative" || row.status === "unavailable") map.set(row.entity_id, row.status);
  }
  return map;
}

function DayRoster({ projectId, day, timeline, canEdit }: { projectId: string; day: RosterDay; timeline: DayTimeline; canEdit: boolean }) {
  const [tab, setTab] = useState<Tab>("cast");
  const dayId = day.id;
  const { roster, castRowById, crewRowById } = useDayRoster(projectId, dayId, timeline);
  const projectCast = useProjectCast(projectId);
  const projectCrew = useProjectCrew(projectId);
  const castAvailability = useAvailability(projectId, "cast").availability;
  const crewAvailability = useAvailability(projectId, "crew").availability;
  const { assignCast, updateCastCall, removeCast } = useShootDayCast(projectId);
  const { assignCrew, updateCrewCall, removeCrew } = useShootDayCrew(projectId);
  const { locationsByDay, addLocation, updateLocation, removeLocation } = useShootDayLocations(projectId);
  const locations = locationsByDay[dayId] ?? [];
  const coords = firstLocationCoords(locations);
  const weather = useResolvedDayWeather({ projectId, shootDayId: dayId, coords, date: day.date });
  const { setOverride, clearOverride } = useDayWeatherOverride(projectId);
  const castDay = useMemo(() => availabilityOfDay(castAvailability, dayId), [castAvailability, dayId]);
  const crewDay = useMemo(() => availabilityOfDay(crewAvailability, dayId), [crewAvailability, dayId]);
  // Failures are reported by the day-call hooks, which also roll their change back.
  const quietly = (write: Promise<unknown>) => void write.catch(() => undefined);

  return (
    <div className="flex h-full flex-col">
      <Tabs value={tab} onValueChange={(value) => setTab(value as Tab)}>
        <TabsList className="h-12 shrink-0 px-2" aria-label="Roster">
          <TabsTrigger value="cast">
            <Icon name="user" size="sm" /> Cast
          </TabsTrigger>
          <TabsTrigger value="crew">
            <Icon name="users" size="sm" /> Crew
          </TabsTrigger>
          <TabsTrigger value="locations">
            <Icon name="map-pin" size="sm" /> Locations
          </TabsTrigger>
        </TabsList>
      </Tabs>
      <div className="border-b border-border px-3 py-2">
        <div className="flex items-center gap-2">
          <span className="flex-1 text-sm font-medium">{formatDayDate(day.date)}</span>
          <DayWeatherLine weather={weather.weather} form="panel" />
          {canEdit && (weather.weather || weather.allowManual) && (
            <WeatherEditor
              weather={weather.weather}
              source={weather.source}
              busy={setOverride.isPending || clearOverride.isPending}
              onSave={(values) => setOverride.mutateAsync({ shootDayId: dayId, values })}
              onClear={() => clearOverride.mutateAsync({ shootDayId: dayId })}
            />
          )}
        </div>
        {day.label && <div className="truncate text-xs text-muted-foreground">{day.label}</div>}
      </div>
      <div className="min-h-0 flex-1">
        {tab === "cast" && (
          <RosterCastTab
            projectId={projectId}
            canEdit={canEdit}
            entries={roster.cast}
            rowById={castRowById}
            projectCast={projectCast.cast}
            settled={!projectCast.isLoading}
            availability={castDay}
            assign={(castId) => quietly(assignCast({ dayId, castId }))}
            update={(castId, fields) => quietly(updateCastCall({ dayId, castId, fields }))}
            remove={(castId) => quietly(removeCast({ dayId, castId }))}
          />
        )}
        {tab === "crew" && (
          <RosterCrewTab
            projectId={projectId}
            canEdit={canEdit}
            entries={roster.crew}
            rowById={crewRowById}
            projectCrew={projectCrew.crew}
            settled={!projectCrew.isLoading}
            availability={crewDay}
            assign={(crewId) => quietly(assignCrew({ dayId, crewId }))}
            update={(crewId, fields) => quietly(updateCrewCall({ dayId, crewId, fields }))}
            remove={(crewId) => quietly(removeCrew({ dayId, crewId }))}
          />
        )}
        {tab === "locations" && (
          <RosterTabFrame
            heading="Locations"
            count={locations.length}
            emptyText="No locations on this day yet."
            listClassName="space-y-2"
            footer={
              canEdit && (
                <Button
                  className="w-full"
                  leadingIcon={<Icon name="plus" size="sm" />}
                  aria-label="Add location to this day"
                  onClick={() => quietly(addLocation.mutateAsync({ dayId }))}
                >
                  Add location
                </Button>
              )
            }
          >
            {locations.map((location) => (
              <RosterLocationRow
                key={location.id}
                location={location}
                canEdit={canEdit}
                update={(fields) => quietly(updateLocation.mutateAsync({ id: location.id, fields }))}
                remove={() => quietly(removeLocation.mutateAsync({ id: location.id }))}
              />
            ))}
          </RosterTabFrame>
        )}
      </div>
    </div>
  );
}

export function RosterPanel(props: { projectId: string; day: RosterDay | null; timeline: DayTimeline | null; canEdit: boolean }) {
  if (!props.day || !props.timeline) {
    return (
      <div className="flex h-full items-center justify-center p-6 text-center text-sm text-muted-foreground">
        Select a shoot day from the left rail to view its roster.
      </div>
    );
  }
  return <DayRoster projectId={props.projectId} day={props.day} timeline={props.timeline} canEdit={props.canEdit} />;
}
