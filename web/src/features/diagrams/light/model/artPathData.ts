// Path data for the filled elements an artwork is drawn from, so each can be measured and tested
// as a path whatever element drew it.

type Attribute = (name: string) => string | null;

const num = (attribute: Attribute, name: string) => Number.parseFloat(attribute(name) ?? "0") || 0;

function rectPath(attribute: Attribute): string {
  const [x, y, w, h] = ["x", "y", "width", "height"].map((n) => num(attribute, n)) as [number, number, number, number];
  // A missing corner radius takes the other one; both are capped at half the side.
  const rxSet = attribute("rx") !== null;
  const rySet = attribute("ry") !== null;
  let rx = num(attribute, "rx");
  let ry = num(attribute, "ry");
  if (rxSet && !rySet) ry = rx;
  if (rySet && !rxSet) rx = ry;
  rx = Math.min(Math.max(0, rx), w / 2);
  ry = Math.min(Math.max(0, ry), h / 2);
  if (rx === 0 || ry === 0) return `M${x},${y}H${x + w}V${y + h}H${x}Z`;
  const arc = (toX: number, toY: number) => `A${rx},${ry} 0 0 1 ${toX},${toY}`;
  return (
    `M${x + rx},${y}H${x + w - rx}${arc(x + w, y + ry)}V${y + h - ry}${arc(x + w - rx, y + h)}` +
    `H${x + rx}${arc(x, y + h - ry)}V${y + ry}${arc(x + rx, y)}Z`
  );
}

function ellipsePath(cx: number, cy: number, rx: number, ry: number): string {
  return `M${cx - rx},${cy}A${rx},${ry} 0 1 0 ${cx + rx},${cy}A${rx},${ry} 0 1 0 ${cx - rx},${cy}Z`;
}

function polygonPath(points: string): string | null {
  const numbers = points
    .trim()
    .split(/[\s,]+/)
    .filter(Boolean)
    .map(Number);
  if (numbers.length < 4 || numbers.some((n) => !Number.isFinite(n))) return null;
  const pairs: string[] = [];
  for (let i = 0; i + 1 < numbers.length; i += 2) pairs.push(`${numbers[i]},${numbers[i + 1]}`);
  return `M${pairs.join("L")}Z`;
}

// Null for elements that draw no filled area.
export function elementPathData(tag: string, attribute: Attribute): string | null {
  switch (tag.toLowerCase()) {
    case "path":
      return attribute("d");
    case "rect":
      return num(attribute, "width") > 0 && num(attribute, "height") > 0 ? rectPath(attribute) : null;
    case "circle": {
      const r = num(attribute, "r");
      return r > 0 ? ellipsePath(num(attribute, "cx"), num(attribute, "cy"), r, r) : null;
    }
    case "ellipse": {
      const [rx, ry] = [num(attribute, "rx"), num(attribute, "ry")];
      return rx > 0 && ry > 0 ? ellipsePath(num(attribute, "cx"), num(attribute, "cy"), rx, ry) : null;
    }
    case "polygon":
      return polygonPath(attribute("points") ?? "");
    default:
      return null;
  }
}
