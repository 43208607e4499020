// Writes of the cast and crew blocks to the linked shoot day's own rows, for a sheet whose people
// come from the day roster. Without an active provider the blocks rewrite the sheet's meta.
import { createContext, useContext, useMemo, type ReactNode } from "react";

import { useShootDayCast, useShootDayCrew } from "@/features/schedule/data/useShootDayCalls";
import { useShootDays } from "@/features/schedule/data/useShootDays";

export interface CastDayFields {
  call_time?: string | null;
  hmu_time?: string | null;
  pickup_time?: string | null;
  status?: string | null;
}

export interface RosterEditing {
  setCastFields: (castId: string, fields: CastDayFields) => void;
  setCrewFields: (crewId: string, fields: { call_time?: string | null }) => void;
  addCast: (castId: string) => void;
  addCrew: (crewId: string) => void;
  removeCast: (castId: string) => void;
  removeCrew: (crewId: string) => void;
  readdCast: (castId: string) => void;
  readdCrew: (crewId: string) => void;
  setGeneralCall: (time: string) => void;
}

const RosterEditingContext = createContext<RosterEditing | null>(null);

export const useCallsheetRosterEditing = () => useContext(RosterEditingContext);

// The day writes report their own failures; a rejected promise needs no second report here.
const quietly = (write: Promise<unknown>) => void write.catch(() => undefined);

export function CallsheetRosterEditingProvider({
  projectId,
  shootDayId,
  enabled,
  children,
}: {
  projectId: string;
  shootDayId: string | null;
  enabled: boolean;
  children: ReactNode;
}) {
  const active = enabled && !!shootDayId;
  return active ? (
    <ActiveRosterEditing projectId={projectId} dayId={shootDayId}>
      {children}
    </ActiveRosterEditing>
  ) : (
    <RosterEditingContext.Provider value={null}>{children}</RosterEditingContext.Provider>
  );
}

function ActiveRosterEditing({ projectId, dayId, children }: { projectId: string; dayId: string; children: ReactNode }) {
  const cast = useShootDayCast(projectId);
  const crew = useShootDayCrew(projectId);
  const days = useShootDays(projectId);
  const { updateCastCall, assignCast } = cast;
  const { updateCrewCall, assignCrew } = crew;
  const updateDay = days.updateShootDay;
  const value = useMemo<RosterEditing>(
    () => ({
      setCastFields: (castId, fields) => quietly(updateCastCall({ dayId, castId, fields })),
      setCrewFields: (crewId, fields) => quietly(updateCrewCall({ dayId, crewId, fields })),
      addCast: (castId) => quietly(assignCast({ dayId, castId })),
      addCrew: (crewId) => quietly(assignCrew({ dayId, crewId })),
      removeCast: (castId) => quietly(updateCastCall({ dayId, castId, fields: { is_removed: true } })),
      removeCrew: (crewId) => quietly(updateCrewCall({ dayId, crewId, fields: { is_removed: true } })),
      readdCast: (castId) => quietly(updateCastCall({ dayId, castId, fields: { is_removed: false } })),
      readdCrew: (crewId) => quietly(updateCrewCall({ dayId, crewId, fields: { is_removed: false } })),
      setGeneralCall: (time) => quietly(updateDay.mutateAsync({ id: dayId, updates: { general_call_time: time || null } })),
    }),
    [dayId, updateCastCall, updateCrewCall, assignCast, assignCrew, updateDay],
  );
  return <RosterEditingContext.Provider value={value}>{children}</RosterEditingContext.Provider>;
}
