// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// Bytes from base64 text, as the page keeps the core and its pictures. A loop over the decoded
// string, not Uint8Array.from with a mapping function: that calls back once per byte and takes
// tens of milliseconds on the larger pictures, in the task that builds the window.
export function decodeBase64(text: string): Uint8Array<ArrayBuffer> {
  const fromBase64 = (Uint8Array as { fromBase64?: (text: string) => Uint8Array<ArrayBuffer> }).fromBase64;
  if (fromBase64 !== undefined) return fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(new ArrayBuffer(binary.length));
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
