// A text with its first letter upper-cased: "camera" reads "Camera"; the rest stays as written.

export const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);
