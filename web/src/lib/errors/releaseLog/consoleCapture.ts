// Console errors and warnings reach the shell's log; informational output stays in the page.
import { describeForLog } from "./describe";
import { guarded, logLine, releaseLogState } from "./state";

export function captureConsole(): void {
  for (const method of ["error", "warn"] as const) {
    const original = console[method];
    console[method] = (...args: unknown[]) => {
      original.apply(console, args);
      // The sink's own console output must not describe its arguments all over again.
      if (releaseLogState.stream.emitting) return;
      guarded(() => logLine(method, `console.${method} ${args.map(describeForLog).join(" ")}`));
    };
  }
}
