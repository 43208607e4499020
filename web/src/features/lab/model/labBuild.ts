// Read once, when the lab's route module loads, from the settings compiled into the build.
import { isLabSwitchedOn } from "./labGate";

export const LAB_ENABLED: boolean = isLabSwitchedOn({
  VITE_LAB_ENABLED: import.meta.env.VITE_LAB_ENABLED,
  NEXT_PUBLIC_LAB_ENABLED: import.meta.env.NEXT_PUBLIC_LAB_ENABLED,
});
