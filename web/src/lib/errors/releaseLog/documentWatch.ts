// Page visibility changes and typeface load failures.
import { guarded, logLine } from "./state";

interface FontLoadingEvent extends Event {
  fontfaces?: readonly FontFace[];
}

export function watchDocument(): void {
  document.addEventListener("visibilitychange", () =>
    guarded(() => logLine("info", `[document] visibilitychange -> ${document.visibilityState}`)),
  );
  document.fonts?.addEventListener("loadingerror", (event: FontLoadingEvent) =>
    guarded(() => {
      const families = (event.fontfaces ?? []).map((face) => face.family).join(",");
      logLine("warn", `[fonts] loadingerror families=[${families}]`);
    }),
  );
}
