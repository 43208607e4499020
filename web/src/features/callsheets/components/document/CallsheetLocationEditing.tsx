// Writes of the locations block to the linked shoot day's locations.
import { createContext, useContext, useMemo, type ReactNode } from "react";

import { useShootDayLocations, type ShootDayLocation } from "@/features/schedule/data/useShootDayLocations";

export interface LocationEditing {
  addLocation: () => void;
  updateLocation: (locationId: string, fields: Partial<ShootDayLocation>) => void;
  removeLocation: (locationId: string) => void;
}

const LocationEditingContext = createContext<LocationEditing | null>(null);

export const useCallsheetLocationEditing = () => useContext(LocationEditingContext);

const quietly = (write: Promise<unknown>) => void write.catch(() => undefined);

export function CallsheetLocationEditingProvider({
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
  return enabled && shootDayId ? (
    <ActiveLocationEditing projectId={projectId} dayId={shootDayId}>
      {children}
    </ActiveLocationEditing>
  ) : (
    <LocationEditingContext.Provider value={null}>{children}</LocationEditingContext.Provider>
  );
}

function ActiveLocationEditing({ projectId, dayId, children }: { projectId: string; dayId: string; children: ReactNode }) {
  const { addLocation, updateLocation, removeLocation } = useShootDayLocations(projectId);
  const value = useMemo<LocationEditing>(
    () => ({
      addLocation: () => quietly(addLocation.mutateAsync({ dayId })),
      updateLocation: (id, fields) => quietly(updateLocation.mutateAsync({ id, fields })),
      removeLocation: (id) => quietly(removeLocation.mutateAsync({ id })),
    }),
    [dayId, addLocation, updateLocation, removeLocation],
  );
  return <LocationEditingContext.Provider value={value}>{children}</LocationEditingContext.Provider>;
}
