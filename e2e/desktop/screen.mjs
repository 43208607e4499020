// An X display of a test's own whose screen is read as the user sees it: Xvfb keeps its
// framebuffer in a memory-mapped XWD file (`-fbdir`), so a capture reads what is on the screen
// without asking the web view for a snapshot.
import { spawn } from "node:child_process";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";

import { waitFor } from "./harness.mjs";

// Starts Xvfb on a display it picks itself (it writes the number to fd 3).
export async function startScreen({ width = 1920, height = 1080 } = {}) {
  const folder = await mkdtemp(path.join(tmpdir(), "reelmark-screen-"));
  const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`, "-fbdir", folder, "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "pipe", "pipe"],
  });
  let stderr = "";
  server.stderr.on("data", (chunk) => (stderr += chunk));
  let written = "";
  server.stdio[3].on("data", (chunk) => (written += chunk));
  const number = await waitFor("Xvfb to pick its display", () => {
    if (server.exitCode !== null) throw new Error(`Xvfb exited: ${stderr}`);
    return written.includes("\n") ? written.trim() : null;
  });
  const framebuffer = path.join(folder, "Xvfb_screen0");
  return {
    display: `:${number}`,
    // The pixels of a rectangle of the screen: {width, height, rgb(x, y)} with 0xRRGGBB values.
    capture: async (rect) => cropped(parseXwd(await readFile(framebuffer)), rect),
    stop: async () => {
      if (server.exitCode === null) {
        const exited = new Promise((resolve) => server.once("exit", resolve));
        server.kill("SIGTERM");
        await exited;
      }
      await rm(folder, { recursive: true, force: true });
    },
  };
}

// The number of distinct colours of a capture and the share of its pixels that are white.
export function colourCount(image) {
  const colours = new Set();
  let white = 0;
  for (let y = 0; y < image.height; y += 1) {
    for (let x = 0; x < image.width; x += 1) {
      const rgb = image.rgb(x, y);
      colours.add(rgb);
      if (rgb === 0xffffff) white += 1;
    }
  }
  return { colours: colours.size, white: white / (image.width * image.height) };
}

// An XWD file (X11 window dump, version 7) as Xvfb writes its screen: a header of big-endian
// 32-bit fields, the window name, the colour map, then rows of 32-bit pixels.
function parseXwd(file) {
  const field = (index) => file.readUInt32BE(index * 4);
  const [headerSize, version, format, bitsPerPixel, bytesPerLine] = [field(0), field(1), field(2), field(11), field(12)];
  if (version !== 7 || format !== 2 || bitsPerPixel !== 32) {
    throw new Error(`unexpected framebuffer: XWD version ${version}, format ${format}, ${bitsPerPixel} bits a pixel`);
  }
  const littleEndian = field(7) === 0;
  const masks = [field(15), field(16), field(17)];
  const shifts = masks.map((mask) => Math.log2(mask & -mask));
  const pixels = headerSize + field(19) * 12;
  return {
    width: field(4),
    height: field(5),
    rgb(x, y) {
      const at = pixels + y * bytesPerLine + x * 4;
      const value = littleEndian ? file.readUInt32LE(at) : file.readUInt32BE(at);
      const [red, green, blue] = masks.map((mask, i) => ((value & mask) >>> shifts[i]) & 0xff);
      return (red << 16) | (green << 8) | blue;
    },
  };
}

function cropped(screen, { x, y, width, height }) {
  const left = Math.max(0, Math.round(x));
  const top = Math.max(0, Math.round(y));
  const right = Math.min(screen.width, Math.round(x + width));
  const bottom = Math.min(screen.height, Math.round(y + height));
  if (right <= left || bottom <= top) throw new Error(`the rectangle ${JSON.stringify({ x, y, width, height })} is off the screen`);
  return { width: right - left, height: bottom - top, rgb: (px, py) => screen.rgb(left + px, top + py) };
}
