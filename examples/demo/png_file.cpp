#include "png_file.h"

#include <windows.h>
#include <wincodec.h>

#include <cstdio>
#include <stdexcept>

#include "com_ref.h"

namespace ampliform::demo {
namespace {

void Check(HRESULT hr, const char* step) {
  if (SUCCEEDED(hr)) return;
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(hr));
  throw std::runtime_error(std::string("PNG encoding failed at ") + step + " (" + code + ")");
}

// COM for this thread for the scope of one encoding.
class ComScope {
 public:
  ComScope() : hr_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope() {
    if (SUCCEEDED(hr_)) CoUninitialize();
  }

 private:
  HRESULT hr_;
};

}  // namespace

void WritePng(const Picture& picture, const std::wstring& path) {
  ComScope com;
  ComRef<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())),
        "CoCreateInstance(WICImagingFactory)");
  ComRef<IWICStream> stream;
  Check(factory->CreateStream(stream.Out()), "CreateStream");
  Check(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE), "InitializeFromFilename");
  ComRef<IWICBitmapEncoder> encoder;
  Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out()), "CreateEncoder");
  Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), "encoder Initialize");
  ComRef<IWICBitmapFrameEncode> frame;
  Check(encoder->CreateNewFrame(frame.Out(), nullptr), "CreateNewFrame");
  Check(frame->Initialize(nullptr), "frame Initialize");
  Check(frame->SetSize(static_cast<UINT>(picture.width), static_cast<UINT>(picture.height)),
        "SetSize");
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  Check(frame->SetPixelFormat(&format), "SetPixelFormat");
  if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) {
    throw std::runtime_error("PNG encoding failed: the encoder does not take 24-bit BGR");
  }
  auto* pixels = const_cast<BYTE*>(picture.bgr.data());
  Check(frame->WritePixels(static_cast<UINT>(picture.height), static_cast<UINT>(picture.stride),
                           static_cast<UINT>(picture.bgr.size()), pixels),
        "WritePixels");
  Check(frame->Commit(), "frame Commit");
  Check(encoder->Commit(), "encoder Commit");
}

}  // namespace ampliform::demo
