// The label shown beside a section while it is drawn: "400 cm · 90°", plus "· Same length"
// when it matches an existing section.
const oneDecimal = (value: number) => String(Math.round(value * 10) / 10);

export function sectionLabel(state: { rotation: number; lengthCm: number; match: unknown }): string {
  const degrees = ((((state.rotation * 180) / Math.PI) % 360) + 360) % 360;
  const angle = (Math.round(degrees * 10) / 10) % 360;
  const text = `${oneDecimal(state.lengthCm)} cm · ${oneDecimal(angle)}°`;
  return state.match ? `${text} · Same length` : text;
}
