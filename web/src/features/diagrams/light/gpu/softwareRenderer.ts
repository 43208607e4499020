// Whether a WebGL context runs on the processor. Browsers are asked to refuse such a context with
// `failIfMajorPerformanceCaveat`, but Chromium hands out its software rasteriser regardless, so
// the renderer's name is read too.
const SOFTWARE_RENDERERS = /swiftshader|llvmpipe|softpipe|software|basic render driver/i;

export const isSoftwareRendererName = (name: string): boolean => SOFTWARE_RENDERERS.test(name);

// The driver's own renderer name where the browser tells it, else the one it shows.
function rendererName(gl: WebGL2RenderingContext): string {
  const info = gl.getExtension("WEBGL_debug_renderer_info");
  const name: unknown = gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
  return typeof name === "string" ? name : "";
}

export const isSoftwareContext = (gl: WebGL2RenderingContext): boolean => isSoftwareRendererName(rendererName(gl));
