// A description of the renderer at start: the device, the display, media preferences, style
// support, WebGL and 2D canvas. Blank or black canvases in the field are diagnosed from this.
import { redactForLog } from "../redact";
import { describeForLog } from "./describe";
import { guarded, logLine, releaseLogState } from "./state";

type Gl = WebGLRenderingContext | WebGL2RenderingContext;

export function describeRenderer(): void {
  guarded(() => logLine("info", `[renderer] ${rendererFields()}`));
  try {
    probeWebGl();
  } catch (error) {
    guarded(() => logLine("warn", `[renderer] webgl probe threw ${describeForLog(error)}`));
  }
  try {
    const canvas = document.createElement("canvas");
    logLine("info", `[renderer] canvas2d=${canvas.getContext("2d") ? "yes" : "NO"}`);
  } catch (error) {
    guarded(() => logLine("warn", `[renderer] canvas2d probe threw ${describeForLog(error)}`));
  }
}

function rendererFields(): string {
  const device = navigator as Navigator & { deviceMemory?: number };
  const fields: [string, string | number][] = [
    ["ua", `"${redactForLog(navigator.userAgent)}"`],
    ["cores", navigator.hardwareConcurrency || "?"],
    ["memGiB", device.deviceMemory ?? "?"],
    ["dpr", window.devicePixelRatio],
    ["screen", `${screen.width}x${screen.height}@${screen.colorDepth}bit`],
    ["inner", `${window.innerWidth}x${window.innerHeight}`],
    ["visibility", document.visibilityState],
    ["webgpu", "gpu" in navigator ? "yes" : "no"],
    ["reducedMotion", mediaAnswer("(prefers-reduced-motion: reduce)")],
    ["forcedColors", mediaAnswer("(forced-colors: active)")],
    ["colorScheme", mediaAnswer("(prefers-color-scheme: dark)") === "true" ? "dark" : "light"],
    ["contentVisibility", styleSupport("content-visibility", "auto")],
    ["containStrict", styleSupport("contain", "strict")],
  ];
  return fields.map(([name, value]) => `${name}=${value}`).join(" ");
}

function mediaAnswer(query: string): string {
  if (typeof window.matchMedia !== "function") return "n/a";
  return String(window.matchMedia(query).matches);
}

function styleSupport(property: string, value: string): string {
  if (typeof CSS === "undefined" || typeof CSS.supports !== "function") return "n/a";
  return String(CSS.supports(property, value));
}

function context(canvas: HTMLCanvasElement, options?: WebGLContextAttributes): Gl | null {
  return canvas.getContext("webgl2", options) ?? canvas.getContext("webgl", options);
}

function probeWebGl(): void {
  const canvas = document.createElement("canvas");
  canvas.width = 1;
  canvas.height = 1;
  const gl = context(canvas);
  if (!gl) {
    logLine("warn", "[renderer] webgl: no context at all");
    return;
  }
  releaseLogState.webglProbe = canvas;
  canvas.addEventListener("webglcontextlost", (event) => {
    // Cancelled, so the context may come back.
    event.preventDefault();
    guarded(() => logLine("error", `[renderer] webglcontextlost on the probe canvas visibility=${document.visibilityState}`));
  });
  canvas.addEventListener("webglcontextrestored", () =>
    guarded(() => logLine("warn", "[renderer] webglcontextrestored on the probe canvas")),
  );
  const debug = gl.getExtension("WEBGL_debug_renderer_info");
  const vendor: unknown = gl.getParameter(debug ? debug.UNMASKED_VENDOR_WEBGL : gl.VENDOR);
  const renderer: unknown = gl.getParameter(debug ? debug.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
  const version: unknown = gl.getParameter(gl.VERSION);
  const maxTexture: unknown = gl.getParameter(gl.MAX_TEXTURE_SIZE);
  const fields = [
    `vendor="${String(vendor)}"`,
    `renderer="${String(renderer)}"`,
    `version="${String(version)}"`,
    `withoutCaveat=${contextWithoutCaveat() ? "yes" : "NO (failIfMajorPerformanceCaveat refused a context)"}`,
    `maxTexture=${String(maxTexture)}`,
  ];
  logLine("info", `[renderer] webgl ${fields.join(" ")}`);
}

function contextWithoutCaveat(): boolean {
  const gl = context(document.createElement("canvas"), { failIfMajorPerformanceCaveat: true });
  // Only the answer matters; the context itself is handed back at once.
  gl?.getExtension("WEBGL_lose_context")?.loseContext();
  return gl !== null;
}
