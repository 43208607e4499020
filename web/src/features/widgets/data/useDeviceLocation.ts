// The device's position, asked for once when the widget mounts; a refusal or time-out is no position.
import { useEffect, useState } from "react";

import type { Position } from "./weatherSources";

const OPTIONS: PositionOptions = { timeout: 8_000, maximumAge: 5 * 60_000 };

/** One request for the current position; null when it fails. */
export function requestPosition(): Promise<Position | null> {
  return new Promise((resolve) => {
    if (typeof navigator === "undefined" || !navigator.geolocation) {
      resolve(null);
      return;
    }
    navigator.geolocation.getCurrentPosition(
      (found) => resolve({ lat: found.coords.latitude, lon: found.coords.longitude }),
      () => resolve(null),
      OPTIONS,
    );
  });
}

export function useDeviceLocation(): Position | null {
  const [position, setPosition] = useState<Position | null>(null);
  useEffect(() => {
    let live = true;
    void requestPosition().then((found) => {
      if (live && found) setPosition(found);
    });
    return () => {
      live = false;
    };
  }, []);
  return position;
}
