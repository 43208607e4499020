// Whether this browser can draw the WebGL2 backdrop on a graphics processor; asked once per page.
// A context drawn by a software rasteriser counts as no: a full-window shader there keeps a core
// busy for a decoration.
let answer: boolean | null = null;

const SOFTWARE_RENDERER = /swiftshader|llvmpipe|softpipe|software/i;

function rendererName(gl: WebGL2RenderingContext): string {
  const debug = gl.getExtension("WEBGL_debug_renderer_info");
  return String(gl.getParameter(debug ? debug.UNMASKED_RENDERER_WEBGL : gl.RENDERER) ?? "");
}

export function supportsWebGL2(): boolean {
  if (answer !== null) return answer;
  try {
    const gl =
      typeof document === "undefined"
        ? null
        : document.createElement("canvas").getContext("webgl2", { failIfMajorPerformanceCaveat: true });
    answer = gl !== null && !SOFTWARE_RENDERER.test(rendererName(gl));
    gl?.getExtension("WEBGL_lose_context")?.loseContext();
  } catch {
    answer = false;
  }
  return answer;
}
