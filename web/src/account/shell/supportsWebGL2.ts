// Whether this browser can give a WebGL2 context; asked once per page.
let answer: boolean | null = null;

export function supportsWebGL2(): boolean {
  if (answer !== null) return answer;
  try {
    answer = typeof document !== "undefined" && document.createElement("canvas").getContext("webgl2") !== null;
  } catch {
    answer = false;
  }
  return answer;
}
