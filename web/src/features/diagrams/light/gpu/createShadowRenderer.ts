// Paints a beam's falloff multiplied by the soft shadows of its scenery objects on WebGL2: one
// draw for the falloff, then one draw per object over its shadow region. Foliage integrals are
// made on the main thread when a paint needs one at once, and warmed in the raster worker for
// zooming. All GPU work runs on the page's thread; the worker only rasterises.
import { packContactEdges } from "../model/contactEdges";
import { createFoliageRaster } from "../model/foliageRaster";
import {
  FOLIAGE_UNSUPPORTED,
  foliageBounds,
  type FoliageJob,
  foliageJob,
  foliageTextureSize,
  SHADOW_TEXTURE_BUDGET,
} from "../model/foliageTexture";
import type { ShadowFrame } from "../model/shadowFrame";
import { regionCorners, type Rect, shadowRegion } from "../model/shadowRegion";
import { foliageInputs, type ShadowScene, type ShadowView, zoomInputsFit } from "../model/shadowScene";
import { TextureBudget } from "../model/textureBudget";
import { createFoliageWorkerClient, type WorkerLike } from "./foliageWorkerClient";
import { compileShader, createFloatTexture, linkProgram, uploadFloatRows } from "./glResources";
import { FALLOFF_SHADER, SHADOW_SHADER, VERTEX_SHADER } from "./shadowShaders";
import { isSoftwareContext } from "./softwareRenderer";

export interface ShadowRenderer {
  // The resting-size foliage asked for by the last prepareZoomInputs is all on the GPU (or cannot be).
  readonly restingInputsReady: boolean;
  canUseZoomInputs(views: readonly ShadowView[]): boolean;
  prepareZoomInputs(views: readonly ShadowView[], scale: number): void;
  // False when painting failed; the renderer is then lost and a new one must be made.
  paint(target: HTMLCanvasElement, scene: ShadowScene, view: Rect, scale: number, useZoomInputs: boolean): boolean;
  dispose(): void;
}

const BEAM_OPACITY = 0.6;
const GROWTH_STEP = 256;
const CONTACT_TEXTURES = 128;
const RESTING_DELAY_MS = 20;

const startRasterWorker = (): WorkerLike => new Worker(new URL("../model/foliageRaster.worker.ts", import.meta.url), { type: "module" });

const rgb = (hex: string) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16) / 255) as [number, number, number];

function limitsOf(gl: WebGL2RenderingContext) {
  const texture = gl.getParameter(gl.MAX_TEXTURE_SIZE) as number | null;
  const renderbuffer = gl.getParameter(gl.MAX_RENDERBUFFER_SIZE) as number | null;
  const viewport = gl.getParameter(gl.MAX_VIEWPORT_DIMS) as Int32Array | null;
  if (!texture || !renderbuffer || !viewport || !viewport[0] || !viewport[1]) throw new Error("Shadow GPU limits unavailable");
  return { texture, surface: Math.min(texture, renderbuffer, viewport[0], viewport[1]) };
}

const releaseContext = (gl: WebGL2RenderingContext) => gl.getExtension("WEBGL_lose_context")?.loseContext();

export interface ShadowRendererOptions {
  // Take a context that runs on the processor. There the shadow field is many times faster, so
  // only tests and benchmarks of the renderer itself ask for it.
  allowSoftware?: boolean;
}

// Documents whose WebGL2 was found to run on the processor: the page asks again after every change
// of the plan or camera, and the answer would not change.
const softwareOnly = new WeakSet<Document>();

// Null when WebGL2 is missing, runs on the processor (unless allowed) or any step of setting it up
// fails; the beam layer then falls back.
export function createShadowRenderer(
  document: Document,
  onContextLost: () => void,
  { allowSoftware = false }: ShadowRendererOptions = {},
): ShadowRenderer | null {
  if (!allowSoftware && softwareOnly.has(document)) return null;
  const canvas = document.createElement("canvas");
  const gl = canvas.getContext("webgl2", {
    alpha: true,
    premultipliedAlpha: true,
    antialias: true,
    preserveDrawingBuffer: true,
    failIfMajorPerformanceCaveat: !allowSoftware,
  });
  if (!gl) return null;
  if (!allowSoftware && isSoftwareContext(gl)) {
    console.info("[dg-shadows] GPU shadows off: WebGL2 runs on a software rasteriser here");
    softwareOnly.add(document);
    releaseContext(gl);
    return null;
  }
  try {
    return setUp(document, canvas, gl, onContextLost);
  } catch (error) {
    console.warn("[dg-shadows] GPU shadows unavailable:", error instanceof Error ? error.message : error);
    releaseContext(gl);
    return null;
  }
}

function setUp(document: Document, canvas: HTMLCanvasElement, gl: WebGL2RenderingContext, onContextLost: () => void): ShadowRenderer {
  let lost = false;
  const onLost = (event: Event) => {
    event.preventDefault();
    lost = true;
    onContextLost();
  };
  canvas.addEventListener("webglcontextlost", onLost);

  const limits = limitsOf(gl);
  const vertex = compileShader(gl, gl.VERTEX_SHADER, VERTEX_SHADER);
  const falloffStage = compileShader(gl, gl.FRAGMENT_SHADER, FALLOFF_SHADER);
  const shadowStage = compileShader(gl, gl.FRAGMENT_SHADER, SHADOW_SHADER);
  const falloff = linkProgram(gl, vertex, falloffStage);
  const shadow = linkProgram(gl, vertex, shadowStage);
  const uniforms = (program: WebGLProgram, names: readonly string[]) =>
    Object.fromEntries(names.map((name) => [name, gl.getUniformLocation(program, name)]));
  const falloffAt = uniforms(falloff, ["uView", "uAxisStart", "uAxisEnd", "uColour", "uStrength"]);
  const shadowAt = uniforms(shadow, [
    "uView",
    "uOrigin",
    "uForward",
    "uRight",
    "uNear",
    "uDistance",
    "uHalfSource",
    "uTransmission",
    "uPointCount",
    "uPoints",
    "uContactCount",
    "uFarContact",
    "uContacts",
    "uFoliage",
    "uLeaves",
    "uLeafSize",
    "uLeafGrid",
    "uLeafMean",
  ]);

  const staging = document.createElement("canvas").getContext("2d", { willReadFrequently: true });
  if (!staging) throw new Error("Foliage staging canvas unavailable");
  const rasterOnMainThread = createFoliageRaster(() => staging);

  const buffer = gl.createBuffer();
  const vertices = gl.createVertexArray();
  gl.bindVertexArray(vertices);
  gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);

  const zero = createFloatTexture(gl, "rgba", 1, 1, "Shadow float textures unavailable");
  uploadFloatRows(gl, zero, "rgba", 1, new Float32Array(4), 0, 1, "Shadow float textures unavailable");

  // Foliage textures carry their mean and size beside the texture itself.
  interface LeafTexture {
    texture: WebGLTexture;
    mean: number;
    width: number;
    height: number;
  }
  const budget = new TextureBudget<LeafTexture>(SHADOW_TEXTURE_BUDGET, (leaf) => gl.deleteTexture(leaf.texture));
  const contacts = new Map<string, WebGLTexture>();

  const client = createFoliageWorkerClient<LeafTexture>(startRasterWorker, {
    budget,
    create: (width, height, mean) => ({
      texture: createFloatTexture(gl, "rg", width + 1, height + 1, "Foliage warm texture unavailable"),
      mean,
      width,
      height,
    }),
    upload: (leaf, sat, firstRow, rows) =>
      uploadFloatRows(gl, leaf.texture, "rg", leaf.width + 1, sat, firstRow, rows, "Foliage warm upload failed"),
    release: (leaf) => gl.deleteTexture(leaf.texture),
  });
  let resting: FoliageJob[] = [];
  let restingTimer: ReturnType<typeof setTimeout> | null = null;

  function contactTexture(frame: ShadowFrame): WebGLTexture {
    const cached = contacts.get(frame.key);
    if (cached) return cached;
    const packed = packContactEdges(frame.contactEdges);
    const texture = createFloatTexture(gl, "rgba", packed.width, packed.rows, "Contact texture allocation failed");
    try {
      uploadFloatRows(gl, texture, "rgba", packed.width, packed.data, 0, packed.rows, "Contact texture allocation failed");
    } catch (error) {
      gl.deleteTexture(texture);
      throw error;
    }
    contacts.set(frame.key, texture);
    if (contacts.size > CONTACT_TEXTURES) {
      const [oldestKey, oldest] = contacts.entries().next().value!;
      contacts.delete(oldestKey);
      gl.deleteTexture(oldest);
    }
    return texture;
  }

  function leafTexture(job: FoliageJob): LeafTexture {
    const cached = budget.get(job.key);
    if (cached) return cached;
    budget.makeRoom(job.bytes);
    const area = rasterOnMainThread(job.request);
    const texture = createFloatTexture(gl, "rg", area.width + 1, area.height + 1, "Foliage texture allocation failed");
    try {
      uploadFloatRows(gl, texture, "rg", area.width + 1, area.sat, 0, area.height + 1, "Foliage texture allocation failed");
    } catch (error) {
      gl.deleteTexture(texture);
      throw error;
    }
    const leaf = { texture, mean: area.mean, width: area.width, height: area.height };
    budget.add(job.key, leaf, job.bytes);
    return leaf;
  }

  function drawQuad(corners: readonly { x: number; y: number }[]) {
    const [a, b, c, d] = corners;
    gl.bufferData(
      gl.ARRAY_BUFFER,
      new Float32Array([a!.x, a!.y, b!.x, b!.y, c!.x, c!.y, a!.x, a!.y, c!.x, c!.y, d!.x, d!.y]),
      gl.DYNAMIC_DRAW,
    );
    gl.drawArrays(gl.TRIANGLES, 0, 6);
  }

  function bindTexture(unit: number, texture: WebGLTexture) {
    gl.activeTexture(gl.TEXTURE0 + unit);
    gl.bindTexture(gl.TEXTURE_2D, texture);
  }

  const points = new Float32Array(256);

  function drawShadow(frame: ShadowFrame, view: Rect, scale: number, useZoomInputs: boolean) {
    const region = shadowRegion(frame, view);
    if (!region) return;
    gl.uniform2f(shadowAt.uOrigin!, frame.origin.x, frame.origin.y);
    gl.uniform2f(shadowAt.uForward!, frame.forward.x, frame.forward.y);
    gl.uniform2f(shadowAt.uRight!, frame.right.x, frame.right.y);
    gl.uniform1f(shadowAt.uNear!, frame.near);
    gl.uniform1f(shadowAt.uDistance!, frame.distance);
    gl.uniform1f(shadowAt.uHalfSource!, frame.halfSource);
    gl.uniform1f(shadowAt.uTransmission!, frame.transmission);
    points.fill(0);
    frame.points.forEach((p, i) => points.set([p.x, p.y], i * 2));
    gl.uniform1i(shadowAt.uPointCount!, frame.points.length);
    gl.uniform4fv(shadowAt.uPoints!, points);
    gl.uniform1i(shadowAt.uContactCount!, frame.contactEdges.length);
    gl.uniform1f(shadowAt.uFarContact!, frame.farContact);
    bindTexture(0, frame.contactEdges.length ? contactTexture(frame) : zero);
    let leaves = zero;
    if (frame.foliage) {
      const bounds = foliageBounds(frame, region);
      const size = foliageTextureSize(bounds, useZoomInputs ? Infinity : scale, limits.texture);
      if (!size.supported) throw new Error(FOLIAGE_UNSUPPORTED);
      const leaf = leafTexture(foliageJob(frame.objectId, bounds, size));
      leaves = leaf.texture;
      gl.uniform2i(shadowAt.uLeafSize!, leaf.width, leaf.height);
      gl.uniform3f(shadowAt.uLeafGrid!, bounds.minX, bounds.minY, size.scale);
      gl.uniform1f(shadowAt.uLeafMean!, leaf.mean);
    }
    gl.uniform1i(shadowAt.uFoliage!, frame.foliage ? 1 : 0);
    bindTexture(1, leaves);
    drawQuad(regionCorners(frame, region));
  }

  function fitSurface(width: number, height: number) {
    if (width > limits.surface || height > limits.surface) throw new Error("Shadow surface exceeds the GPU limit");
    const grow = (size: number) => Math.min(limits.surface, Math.ceil(size / GROWTH_STEP) * GROWTH_STEP);
    if (canvas.width < width) canvas.width = grow(width);
    if (canvas.height < height) canvas.height = grow(height);
    if (gl.drawingBufferWidth < width || gl.drawingBufferHeight < height) throw new Error("Shadow drawing buffer allocation failed");
  }

  function draw(target: HTMLCanvasElement, scene: ShadowScene, view: Rect, scale: number, useZoomInputs: boolean) {
    const width = Math.max(1, Math.ceil(view.width * scale));
    const height = Math.max(1, Math.ceil(view.height * scale));
    fitSurface(width, height);
    gl.viewport(0, 0, width, height);
    gl.clearColor(0, 0, 0, 0);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.bindVertexArray(vertices);
    gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
    const corners = [
      { x: view.x, y: view.y },
      { x: view.x + view.width, y: view.y },
      { x: view.x + view.width, y: view.y + view.height },
      { x: view.x, y: view.y + view.height },
    ];

    gl.disable(gl.BLEND);
    gl.useProgram(falloff);
    gl.uniform4f(falloffAt.uView!, view.x, view.y, view.width, view.height);
    gl.uniform2f(falloffAt.uAxisStart!, scene.axisStart.x, scene.axisStart.y);
    gl.uniform2f(falloffAt.uAxisEnd!, scene.axisEnd.x, scene.axisEnd.y);
    gl.uniform3f(falloffAt.uColour!, ...rgb(scene.colour));
    gl.uniform1f(falloffAt.uStrength!, BEAM_OPACITY * scene.intensity);
    drawQuad(corners);

    gl.enable(gl.BLEND);
    gl.blendFunc(gl.DST_COLOR, gl.ZERO);
    gl.useProgram(shadow);
    gl.uniform4f(shadowAt.uView!, view.x, view.y, view.width, view.height);
    gl.uniform1i(shadowAt.uContacts!, 0);
    gl.uniform1i(shadowAt.uLeaves!, 1);
    for (const frame of scene.shadows) drawShadow(frame, view, scale, useZoomInputs);
    if (gl.isContextLost()) throw new Error("Shadow GPU context lost");

    target.width = width;
    target.height = height;
    const context = target.getContext("2d");
    if (!context) throw new Error("Shadow target canvas unavailable");
    context.clearRect(0, 0, width, height);
    context.drawImage(canvas, 0, canvas.height - height, width, height, 0, 0, width, height);
  }

  const renderer: ShadowRenderer = {
    get restingInputsReady() {
      return resting.length === 0 || !client.available || resting.every((job) => budget.has(job.key));
    },
    canUseZoomInputs: (views) => zoomInputsFit(views, limits.texture),
    prepareZoomInputs(views, scale) {
      if (restingTimer) clearTimeout(restingTimer);
      restingTimer = null;
      const inputs = foliageInputs(views, scale, limits.texture);
      resting = inputs?.resting ?? [];
      client.request(inputs?.zoom ?? []);
      if (!inputs || inputs.resting.length === 0) return;
      restingTimer = setTimeout(() => {
        restingTimer = null;
        client.request([...inputs.zoom, ...inputs.resting]);
      }, RESTING_DELAY_MS);
    },
    paint(target, scene, view, scale, useZoomInputs) {
      if (lost || gl.isContextLost()) return false;
      try {
        draw(target, scene, view, scale, useZoomInputs);
        return true;
      } catch (error) {
        console.warn("[dg-shadows] GPU shadow paint failed:", error instanceof Error ? error.message : error);
        lost = true;
        return false;
      }
    },
    dispose() {
      client.dispose();
      if (restingTimer) clearTimeout(restingTimer);
      canvas.removeEventListener("webglcontextlost", onLost);
      budget.clear();
      for (const texture of contacts.values()) gl.deleteTexture(texture);
      contacts.clear();
      gl.deleteTexture(zero);
      gl.deleteBuffer(buffer);
      gl.deleteVertexArray(vertices);
      gl.deleteProgram(falloff);
      gl.deleteProgram(shadow);
      for (const stage of [vertex, falloffStage, shadowStage]) gl.deleteShader(stage);
      releaseContext(gl);
    },
  };
  return renderer;
}
