// Small WebGL2 helpers of the shadow renderer: programs and float textures, each failing with
// the message the renderer reports.
export function compileShader(gl: WebGL2RenderingContext, type: number, source: string): WebGLShader {
  const shader = gl.createShader(type);
  if (!shader) throw new Error("Shadow shader compilation failed");
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) {
    const log = gl.getShaderInfoLog(shader);
    gl.deleteShader(shader);
    throw new Error(log || "Shadow shader compilation failed");
  }
  return shader;
}

export function linkProgram(gl: WebGL2RenderingContext, vertex: WebGLShader, fragment: WebGLShader): WebGLProgram {
  const program = gl.createProgram();
  if (!program) throw new Error("Shadow shader link failed");
  gl.attachShader(program, vertex);
  gl.attachShader(program, fragment);
  gl.linkProgram(program);
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
    const log = gl.getProgramInfoLog(program);
    gl.deleteProgram(program);
    throw new Error(log || "Shadow shader link failed");
  }
  return program;
}

export type FloatFormat = "rgba" | "rg";

// A float texture with immutable storage, sampled texel by texel and clamped at its edges.
export function createFloatTexture(
  gl: WebGL2RenderingContext,
  format: FloatFormat,
  width: number,
  height: number,
  failure: string,
): WebGLTexture {
  const texture = gl.createTexture();
  if (!texture) throw new Error(failure);
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  gl.texStorage2D(gl.TEXTURE_2D, 1, format === "rgba" ? gl.RGBA32F : gl.RG32F, width, height);
  if (gl.getError() !== gl.NO_ERROR) {
    gl.deleteTexture(texture);
    throw new Error(failure);
  }
  return texture;
}

// Rows [firstRow, firstRow + rows) of a texture `width` texels wide from a tightly packed array.
export function uploadFloatRows(
  gl: WebGL2RenderingContext,
  texture: WebGLTexture,
  format: FloatFormat,
  width: number,
  data: Float32Array,
  firstRow: number,
  rows: number,
  failure: string,
) {
  const channels = format === "rgba" ? 4 : 2;
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.texSubImage2D(
    gl.TEXTURE_2D,
    0,
    0,
    firstRow,
    width,
    rows,
    format === "rgba" ? gl.RGBA : gl.RG,
    gl.FLOAT,
    data,
    firstRow * width * channels,
  );
  if (gl.getError() !== gl.NO_ERROR) throw new Error(failure);
}
